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
// it (surrounding quotes removed), as code page 932 bytes; a character that
// code page 932 cannot hold becomes "?". Empty when there is none.
std::string FirstCommandLineArgument();

#endif  // TABBO_WIN32_TABBO_APP_H_
