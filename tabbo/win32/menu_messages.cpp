/*
 * Shows menu messages in a modal box owned by the given window; the caption is worked out on the
 * first call and reused for every later one.
 */
#include "tabbo/win32/menu_messages.h"

#include <string>

#include "platform/platform.h"
#include "platform/win32/owned_message_box.h"

void ShowMenuMessage(HWND owner, const std::string& text, platform::MessageIcon icon) {
  static const std::string caption = platform::Cp932FromPath(platform::OwnProgramPath().stem());
  platform::ShowOwnedMessageBox(owner, caption, text, icon);
}

void ShowLaunchBatchProblem(HWND owner, BatchWrite result) {
  if (result == BatchWrite::kWritten) return;
  ShowMenuMessage(owner, LaunchBatchProblemText(result), platform::MessageIcon::kError);
}
