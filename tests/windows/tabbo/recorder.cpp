// The editing program of the real-window tests: records the arguments it was
// started with, one per line in UTF-8, in "editor-args.txt" in its current
// directory, and ends.
// <windows.h> first: the headers after it take their types from it.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>

#include "tests/support/utf8_from_wide.h"

int main() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::FILE* record = std::fopen("editor-args.txt", "wb");
  if (arguments == nullptr || record == nullptr) return 1;
  for (int i = 1; i < count; ++i) {
    std::fprintf(record, "%s\n", Utf8FromWide(arguments[i]).c_str());
  }
  return std::fclose(record) == 0 ? 0 : 1;
}
