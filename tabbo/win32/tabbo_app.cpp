/*
 * Starts the program: registers the tab control class, runs the menu on the first command-line
 * argument and, when the menu ends with the cancel result, writes the cancel form of the batch
 * file, reporting a failed write in a box with no owner.
 */
#include "tabbo/win32/tabbo_app.h"

// <windows.h> first: the headers after it take their types from it.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include "frame/file_access.h"
#include "platform/win32/owned_handles.h"
#include "tabbo/launch_batch.h"
#include "tabbo/win32/menu_messages.h"
#include "tabbo/win32/tabbo_dlg.h"

std::wstring FirstCommandLineArgument() {
  int count = 0;
  platform::CScopedLocalMemory<LPWSTR> arguments(CommandLineToArgvW(GetCommandLineW(), &count));
  // When the split fails, the argument is taken as missing.
  if (arguments.Get() == nullptr) return std::wstring();
  return count > 1 ? arguments.Get()[1] : std::wstring();
}

bool CTabboApp::InitInstance() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);

  CTabboDlg menu(FirstCommandLineArgument());
  // A -1 result (no dialog) is not IDCANCEL, so nothing is written then.
  if (menu.DoModal() == IDCANCEL) {
    CStdFileAccess files;
    ShowLaunchBatchProblem(nullptr, WriteLaunchBatch(files));
  }
  return false;
}
