// Shows what a console program's output looks like in a Japanese command
// prompt: starts the program in a console of its own whose output code page
// is 932, waits until it ends, and writes the text the console then shows,
// one line per row without trailing blanks, into a file as UTF-8. A console
// keeps characters, not bytes, so this is the text as the user reads it,
// whatever bytes the program wrote. The console is wide and tall enough
// that no line of a guide's example wraps or scrolls away (a command
// prompt's window shows fewer columns, but keeps each line whole).
//
//   console_reader.exe OUT_FILE PROGRAM [ARG...]
//
// REQUIRES: no argument holds a double quote.
// Exit status: the program's, or 100 when the console, the program or the
// file could not be had.
// <windows.h> first: the headers after it take their types from it.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>

#include "platform/win32/owned_handles.h"
#include "tests/support/utf8_from_wide.h"

namespace {

constexpr int kFailed = 100;
constexpr UINT kCodePage932 = 932;

// The console's screen buffer.
constexpr SHORT kColumns = 400;
constexpr SHORT kRows = 2000;

// The arguments as one command line, an argument with a blank in quotes
// (cmd.exe takes its own switches, such as /c, only unquoted).
std::wstring CommandLine(int argc, wchar_t** argv) {
  std::wstring line;
  for (int i = 2; i < argc; ++i) {
    const std::wstring argument(argv[i]);
    const bool quoted = argument.empty() || argument.find(L' ') != std::wstring::npos;
    line += (i > 2 ? L" " : L"") + (quoted ? L"\"" + argument + L"\"" : argument);
  }
  return line;
}

// The program, sharing this process's console; its exit status, or kFailed.
int RunInConsole(int argc, wchar_t** argv) {
  std::wstring line = CommandLine(argc, argv);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(argv[2], &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    return kFailed;
  }
  platform::CScopedHandle thread(process.hThread);
  platform::CScopedHandle started(process.hProcess);
  WaitForSingleObject(started.Get(), INFINITE);
  DWORD status = kFailed;
  GetExitCodeProcess(started.Get(), &status);
  return static_cast<int>(status);
}

// The console's screen buffer, owned by the caller.
HANDLE OpenScreen() {
  return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                     OPEN_EXISTING, 0, nullptr);
}

bool MakeScreenRoomy() {
  platform::CScopedHandle screen(OpenScreen());
  return screen.Valid() && SetConsoleScreenBufferSize(screen.Get(), COORD{kColumns, kRows}) != 0;
}

// The rows of the console's screen buffer up to the cursor's, trailing blanks
// cut, as UTF-16 with "\n" after each.
std::wstring ConsoleText() {
  platform::CScopedHandle screen(OpenScreen());
  CONSOLE_SCREEN_BUFFER_INFO info;
  std::wstring text;
  if (!screen.Valid() || !GetConsoleScreenBufferInfo(screen.Get(), &info)) return text;
  std::wstring row(static_cast<size_t>(info.dwSize.X), L' ');
  for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
    DWORD read = 0;
    if (!ReadConsoleOutputCharacterW(screen.Get(), &row[0], info.dwSize.X, COORD{0, y}, &read)) break;
    std::wstring shown = row.substr(0, read);
    shown.erase(shown.find_last_not_of(L' ') + 1);
    text += shown + L"\n";
  }
  return text;
}

bool WriteUtf8(const wchar_t* path, const std::wstring& text) {
  const std::string utf8 = Utf8FromWide(text);
  FILE* file = _wfopen(path, L"wb");
  if (!file) return false;
  bool written = std::fwrite(utf8.data(), 1, utf8.size(), file) == utf8.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main() {
  int argc = 0;
  platform::CScopedLocalMemory<LPWSTR> arguments(CommandLineToArgvW(GetCommandLineW(), &argc));
  LPWSTR* argv = arguments.Get();
  if (!argv || argc < 3) return kFailed;
  FreeConsole();
  int status = kFailed;
  if (AllocConsole() && SetConsoleOutputCP(kCodePage932) && MakeScreenRoomy()) {
    status = RunInConsole(argc, argv);
    if (!WriteUtf8(argv[1], ConsoleText())) status = kFailed;
  }
  return status;
}
