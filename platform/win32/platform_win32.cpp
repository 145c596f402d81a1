#include "platform/platform.h"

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

// The texts are code page 932 bytes and go to the ANSI function unchanged:
// Windows shows them in the system's ANSI code page, which is 932 on the
// Japanese Windows the host runs on.
void ShowMessageBox(const std::string& caption, const std::string& text, MessageIcon icon) {
  MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK | IconStyle(icon));
}

}  // namespace platform
