#include "tabbo/win32/menu_messages.h"

#include <string>

#include "platform/win32/owned_message_box.h"
#include "platform/win32/wide_text.h"

std::string ProgramName() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
    if (length == 0) return std::string();
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);  // cut short: try a larger buffer
  }
  const size_t slash = path.find_last_of(L"\\/");
  std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind(L'.');
  if (dot != std::wstring::npos) name.resize(dot);
  return platform::Cp932FromWide(name);
}

void ShowMenuMessage(HWND owner, const std::string& text, platform::MessageIcon icon) {
  static const std::string caption = ProgramName();
  platform::ShowOwnedMessageBox(owner, caption, text, icon);
}

void ShowLaunchBatchProblem(HWND owner, BatchWrite result) {
  if (result == BatchWrite::kWritten) return;
  ShowMenuMessage(owner, LaunchBatchProblemText(result), platform::MessageIcon::kError);
}
