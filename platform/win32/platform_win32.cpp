#include "platform/platform.h"

#include "platform/win32/owned_message_box.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <string>

namespace platform {
namespace {

UINT IconStyle(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kQuestion: return MB_ICONQUESTION;
    case MessageIcon::kWarning: return MB_ICONWARNING;
    case MessageIcon::kError: break;
  }
  return MB_ICONERROR;
}

}  // namespace

// The texts are code page 932 bytes; the wide function shows them right on a
// Windows set to any language.
void ShowOwnedMessageBox(HWND owner, const std::string& caption, const std::string& text, MessageIcon icon) {
  MessageBoxW(owner, WideFromCp932(text).c_str(), WideFromCp932(caption).c_str(), MB_OK | IconStyle(icon));
}

void ShowMessageBox(const std::string& caption, const std::string& text, MessageIcon icon) {
  ShowOwnedMessageBox(nullptr, caption, text, icon);
}

}  // namespace platform
