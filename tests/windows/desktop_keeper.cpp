// Keeps the desktop of a Wine test session open. Wine closes a desktop (and
// ends the program that draws it) a moment after the last program using it
// has ended, and a program that starts during that moment waits ten seconds
// for a new one. Started with the session; ends with it (wineserver -k), or
// by itself after the number of seconds given as its argument.
#include <windows.h>

#include <cstdlib>

int main(int argc, char** argv) {
  GetDesktopWindow();  // makes this process a user of the desktop
  int seconds = argc > 1 ? std::atoi(argv[1]) : 0;
  Sleep(seconds > 0 ? static_cast<DWORD>(seconds) * 1000 : 0);
  return 0;
}
