// The operating-system services the programs need, behind one small interface.
// Texts are code page 932 bytes as the programs hold them; each half converts
// them for its own display only.
#ifndef PLATFORM_PLATFORM_H_
#define PLATFORM_PLATFORM_H_

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

enum class MessageIcon { kError, kQuestion, kWarning };

// Shows a modal message with an OK button and waits until the user closes it.
// Windows: a real message box captioned `caption`, and first, when the
// program has a standard error (a GUI program the host starts has none),
// the line below there too. POSIX: one line "caption: text" on standard
// error (message_line.h), the text converted to UTF-8 (encoding/cp932_text.h).
void ShowMessageBox(const std::string& caption, const std::string& text, MessageIcon icon);

// The two text streams a console program writes to.
enum class StandardStream { kOutput, kError };

// Writes `utf8` (UTF-8 text) to the process's standard output or standard
// error and flushes it. Windows: to a console as wide text, so that it reads
// right whatever the console's code page; to a file or a pipe as the UTF-8
// bytes, through the C runtime (which ends each line with CR LF). POSIX: the
// bytes as they are. Returns false when the text could not be written whole.
bool WriteStandardText(StandardStream stream, const std::string& utf8);

// The languages a program that speaks the user's language writes in.
enum class Language { kEnglish, kJapanese };

// The language the user has the system speak: Japanese where it is Japanese,
// English for every other. Windows: the user interface language. POSIX: the
// first of the variables LC_ALL, LC_MESSAGES and LANG that is set and not
// empty, as the C library takes them; Japanese when its language part (before
// "_", "." or "@") is "ja", as in "ja_JP.UTF-8".
Language UserLanguage();

// Prepares the process for writing files before a program does its work.
// POSIX: a write past the file-size limit (ulimit -f) then fails with an error,
// which the writer reports and cleans up after, instead of ending the process
// by the signal SIGXFSZ with the file half-written. Windows: nothing to do.
void PrepareFileWriting();

// Asks that the memory of `bytes` from `data`, not touched yet, be backed by
// large pages where the system offers them: a large array read in random
// order then costs fewer page faults and address-translation misses. A hint
// only, that changes nothing but speed. POSIX: the whole 2 MB blocks within
// the range are advised for huge pages where the system has them. Windows:
// nothing (large pages there need a privilege users do not hold).
void PreferLargePages(void* data, size_t bytes);

// The path that the code page 932 text `cp932` names, for the standard
// library's file functions; and back. POSIX: the bytes unchanged. Windows:
// through the path's wide form, so that Japanese names open on a Windows set
// to any language (a character code page 932 cannot hold comes back as "?").
std::filesystem::path PathFromCp932(const std::string& cp932);
std::string Cp932FromPath(const std::filesystem::path& path);

// The file of the running program as the system knows it, whatever the
// shell or the caller passed as argument 0 (a program found on PATH gets its
// bare name there); an empty path when the system cannot tell. POSIX: the
// link /proc/self/exe; Windows: the module file name, in its wide form.
std::filesystem::path OwnProgramPath();

// What the system adds to a program's name for its file: ".exe" on Windows,
// where "madrel" names the file Madrel.exe (file names match whatever their
// case); nothing on POSIX.
std::string ProgramFileSuffix();

// What a finished program left behind.
struct CProgramRun {
  bool started = false;   // false: the program could not be started at all
  int exitStatus = -1;    // its exit status; -1 when it did not end normally
  std::string errorText;  // its standard error
};

// Starts `program` (a path) with `arguments` (argument 1 on, each passed as
// one argument, never through a shell) in the folder `directory`, waits
// until it ends and collects its exit status and standard error. The
// program's standard input is empty and its standard output discarded.
CProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& directory);

}  // namespace platform

#endif  // PLATFORM_PLATFORM_H_
