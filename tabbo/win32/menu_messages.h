// How the menu shows a message: a modal box owned by the menu window,
// captioned with the program's file name without its extension (the menu has
// no title string of its own).
#ifndef TABBO_WIN32_MENU_MESSAGES_H_
#define TABBO_WIN32_MENU_MESSAGES_H_

#include <windows.h>

#include <string>

#include "platform/platform.h"
#include "tabbo/launch_batch.h"

// Shows `text` (code page 932 bytes) with `icon` and an OK button, owned by
// `owner` (none when null), and returns when the user has closed it. The
// caption is the running program's file name without folder and extension
// ("Tabbo" for ...\Tabbo.exe).
void ShowMenuMessage(HWND owner, const std::string& text, platform::MessageIcon icon);

// Says, with the error icon, that "Zep0.bat" is not what this run meant to
// write (LaunchBatchProblemText); nothing for BatchWrite::kWritten.
void ShowLaunchBatchProblem(HWND owner, BatchWrite result);

#endif  // TABBO_WIN32_MENU_MESSAGES_H_
