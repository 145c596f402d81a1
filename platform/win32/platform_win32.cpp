#include "platform/platform.h"

#include "platform/message_line.h"
#include "platform/win32/owned_handles.h"
#include "platform/win32/owned_message_box.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {
namespace {

// One argument quoted as the C runtime's command-line parser reads it back:
// backslashes are literal except before a quote, where they are doubled.
std::wstring QuotedArgument(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return argument;
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted.push_back(c);
  }
  quoted.append(2 * backslashes, L'\\');
  quoted.push_back(L'"');
  return quoted;
}

// A console takes wide text; a file or a pipe is no console.
bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

// In pieces, since older consoles refuse a very long write; a piece never
// ends between the two halves of a surrogate pair.
bool WriteConsoleText(HANDLE console, const std::wstring& wide) {
  constexpr size_t kPiece = 8192;
  size_t done = 0;
  while (done < wide.size()) {
    size_t count = (std::min)(kPiece, wide.size() - done);  // windows.h may define a min macro
    if (count > 1 && IS_HIGH_SURROGATE(wide[done + count - 1])) --count;
    DWORD written = 0;
    if (!WriteConsoleW(console, wide.data() + done, static_cast<DWORD>(count), &written, nullptr) || written == 0) {
      return false;
    }
    done += written;
  }
  return true;
}

bool HasStandardError() {
  HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// Reads `pipe` to its end: until every program holding its write end has
// closed it.
std::string ReadAll(HANDLE pipe) {
  std::string text;
  char buffer[4096];
  DWORD count = 0;
  while (ReadFile(pipe, buffer, sizeof buffer, &count, nullptr) && count > 0) text.append(buffer, count);
  return text;
}

UINT IconStyle(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kQuestion:
      return MB_ICONQUESTION;
    case MessageIcon::kWarning:
      return MB_ICONWARNING;
    case MessageIcon::kError:
      break;
  }
  return MB_ICONERROR;
}

}  // namespace

// The texts are code page 932 bytes; the wide function shows them right on a
// Windows set to any language.
void ShowOwnedMessageBox(HWND owner, const std::string& caption, const std::string& text, MessageIcon icon) {
  MessageBoxW(owner, WideFromCp932(text).c_str(), WideFromCp932(caption).c_str(), MB_OK | IconStyle(icon));
}

bool WriteStandardText(StandardStream stream, const std::string& utf8) {
  const bool output = stream == StandardStream::kOutput;
  std::FILE* file = output ? stdout : stderr;
  HANDLE handle = GetStdHandle(output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  if (IsConsole(handle)) return std::fflush(file) == 0 && WriteConsoleText(handle, WideFromUtf8(utf8));
  return std::fwrite(utf8.data(), 1, utf8.size(), file) == utf8.size() && std::fflush(file) == 0;
}

Language UserLanguage() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? Language::kJapanese : Language::kEnglish;
}

std::string ProgramFileSuffix() { return ".exe"; }

// Windows has no file-size signal: a write beyond what the disk takes fails.
void PrepareFileWriting() {}

void PreferLargePages(void*, size_t) {}

// A program started with a standard error (a console, a file, or the pipe
// CadPreview gives the tools) also writes there what the box shows, as the
// POSIX half does; one the host starts has none, and only shows the box.
void ShowMessageBox(const std::string& caption, const std::string& text, MessageIcon icon) {
  if (HasStandardError()) WriteStandardText(StandardStream::kError, MessageLine(caption, text));
  ShowOwnedMessageBox(nullptr, caption, text, icon);
}

std::filesystem::path PathFromCp932(const std::string& cp932) { return std::filesystem::path(WideFromCp932(cp932)); }

std::string Cp932FromPath(const std::filesystem::path& path) { return Cp932FromWide(path.wstring()); }

std::filesystem::path OwnProgramPath() {
  // A path longer than the buffer is cut short and reported as such; the
  // buffer grows until the whole path fits.
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, &buffer[0], static_cast<DWORD>(buffer.size()));
    if (length == 0) return std::filesystem::path();
    if (length < buffer.size()) return std::filesystem::path(buffer.substr(0, length));
    if (buffer.size() >= 32768) return std::filesystem::path();  // longer than any path Windows takes
    buffer.resize(buffer.size() * 2);
  }
}

// The program's standard input and output are the null device and its
// standard error a pipe, read here to its end before the wait, so a program
// that writes much never blocks on a full pipe.
CProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& directory) {
  CProgramRun run;
  std::wstring widePath = WideFromCp932(program);
  std::wstring commandLine = QuotedArgument(widePath);
  for (const std::string& argument : arguments) commandLine += L" " + QuotedArgument(WideFromCp932(argument));
  std::wstring wideDirectory = WideFromCp932(directory);

  SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherited, 0)) return run;
  CScopedHandle errorRead(readEnd);
  PROCESS_INFORMATION process = {};
  {
    CScopedHandle errorWrite(writeEnd);
    CScopedHandle nothing(CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      &inherited, OPEN_EXISTING, 0, nullptr));
    // Only the program's own ends are inherited: the read end stays here.
    if (!nothing.Valid() || !SetHandleInformation(errorRead.Get(), HANDLE_FLAG_INHERIT, 0)) return run;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nothing.Get();
    startup.hStdOutput = nothing.Get();
    startup.hStdError = errorWrite.Get();
    if (!CreateProcessW(widePath.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr,
                        wideDirectory.empty() ? nullptr : wideDirectory.c_str(), &startup, &process)) {
      return run;
    }
  }  // the program holds the write end now: the read below ends when it has closed it
  CScopedHandle thread(process.hThread);
  CScopedHandle started(process.hProcess);
  run.started = true;
  run.errorText = ReadAll(errorRead.Get());
  WaitForSingleObject(started.Get(), INFINITE);
  DWORD exitCode = 0;
  if (GetExitCodeProcess(started.Get(), &exitCode)) run.exitStatus = static_cast<int>(exitCode);
  return run;
}

}  // namespace platform
