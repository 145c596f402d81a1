// Plays another program that has a file open, so that the real-window tests
// meet a file Tabbo truly cannot write (as the superuser, Wine writes even a
// read-only file). It opens the file with the share mode given, creates
// FILE.held once it holds it, and keeps it open until FILE.release exists
// (or a minute has passed).
//
//   file_holder.exe FILE none     others may not read, write or delete it
//   file_holder.exe FILE delete   others may delete it, not read or write it
//
// Exits with 1 when the file cannot be opened.
// <windows.h> first: the headers after it take their types from it.
#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

int main() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr || count < 3) return 2;
  const std::wstring path = arguments[1];
  const DWORD share = std::wstring(arguments[2]) == L"delete" ? FILE_SHARE_DELETE : 0;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  HANDLE held =
      CreateFileW((path + L".held").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
  for (int waited = 0; waited < 600 && !FileExists(path + L".release"); ++waited) Sleep(100);
  CloseHandle(file);
  return 0;
}
