/*
 * Runs the menu to its end; the process always exits with 0.
 */
#include "tabbo/win32/tabbo_app.h"

int main() {
  CTabboApp().InitInstance();
  return 0;
}
