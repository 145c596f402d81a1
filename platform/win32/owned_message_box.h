// A message box that belongs to a window: the window stays disabled and
// behind the box until the user closes it, as a dialog's messages do.
#ifndef PLATFORM_WIN32_OWNED_MESSAGE_BOX_H_
#define PLATFORM_WIN32_OWNED_MESSAGE_BOX_H_

#include <windows.h>

#include <string>

#include "platform/platform.h"

namespace platform {

// As ShowMessageBox, owned by `owner` (none when null): `caption` and `text`
// are code page 932 bytes, shown through the wide function.
void ShowOwnedMessageBox(HWND owner, const std::string& caption, const std::string& text, MessageIcon icon);

}  // namespace platform

#endif  // PLATFORM_WIN32_OWNED_MESSAGE_BOX_H_
