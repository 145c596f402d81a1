#include "tabbo/win32/tabbo_app.h"

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include "platform/win32/wide_text.h"
#include "tabbo/launch_batch.h"
#include "tabbo/tabbo_messages.h"
#include "tabbo/win32/menu_messages.h"
#include "tabbo/win32/tabbo_dlg.h"
#include "tabbo/win32/wide_file_access.h"

std::string FirstCommandLineArgument() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr) return std::string();
  std::string first = count > 1 ? platform::Cp932FromWide(arguments[1]) : std::string();
  LocalFree(arguments);
  return first;
}

bool CTabboApp::InitInstance() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);

  CTabboDlg menu(FirstCommandLineArgument());
  if (menu.DoModal() == IDCANCEL) {
    CWideFileAccess files;
    if (!WriteLaunchBatch(files)) {
      ShowMenuMessage(nullptr, messages::FileNotWritableText(kLaunchBatchName),
                      platform::MessageIcon::kError);
    }
  }
  return false;
}
