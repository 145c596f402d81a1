// The Tabbo program: shows the menu for the settings file named on the
// command line, and leaves the cancel form of "Zep0.bat" when the menu ends
// with the cancel result (after OK a double-clicked button has written the
// launch form, or the Enter key ended the menu and nothing is written).
#ifndef TABBO_WIN32_TABBO_APP_H_
#define TABBO_WIN32_TABBO_APP_H_

#include <string>

class CTabboApp {
 public:
  // Runs the menu to its end. Returns false: the program then ends.
  bool InitInstance();
};

// The first argument of the command line, split as CommandLineToArgvW splits
// it (surrounding quotes removed), as Windows gives it: the settings file is
// opened by this path, so that any character a folder name may hold is kept.
// Empty when there is none.
std::wstring FirstCommandLineArgument();

#endif  // TABBO_WIN32_TABBO_APP_H_
