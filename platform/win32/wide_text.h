// Code page 932 text as Windows' wide (UTF-16) functions take it. The
// programs hold their texts as code page 932 bytes, as the files hold them;
// converting at the call that shows or opens something makes them read right
// whatever the system's own ANSI code page is.
#ifndef PLATFORM_WIN32_WIDE_TEXT_H_
#define PLATFORM_WIN32_WIDE_TEXT_H_

#include <string>

namespace platform {

// The UTF-16 form of `cp932`. Each byte that begins no code page 932
// character becomes the replacement character U+FFFD rather than being
// dropped; an empty input gives an empty result.
std::wstring WideFromCp932(const std::string& cp932);

// The UTF-16 form of `utf8`, with the same promises as WideFromCp932.
std::wstring WideFromUtf8(const std::string& utf8);

// The code page 932 form of `wide` (text from Windows, such as the command
// line). A character that code page 932 cannot hold becomes "?", never a
// look-alike, so a path holding one names no existing file rather than
// another file; an empty input gives an empty result.
std::string Cp932FromWide(const std::wstring& wide);

}  // namespace platform

#endif  // PLATFORM_WIN32_WIDE_TEXT_H_
