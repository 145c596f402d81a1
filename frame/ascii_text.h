// ASCII text inside the programs' code page 932 text: case folding for the
// names a user may write in any case (a framework switch, a file's
// extension, a program, a DXF layer or code page), and how a message quotes
// a value read from a file. Only the letters A to Z and a to z are folded,
// whatever the C library's locale, so no byte of a Japanese character
// changes.
#ifndef FRAME_ASCII_TEXT_H_
#define FRAME_ASCII_TEXT_H_

#include <string>
#include <string_view>

#include "texts/shown_text.h"

// `c` with an ASCII capital made small; every other byte as it is.
inline char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// `text` with every ASCII capital made small (a to z made capital for
// UpperAscii). A text that may hold code page 932 characters is folded by
// the caller byte by byte, passing over each second byte.
std::string LowerAscii(std::string_view text);
std::string UpperAscii(std::string_view text);

// True when `a` and `b` differ at most in the case of ASCII letters.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// How much of a value a message quotes; a key, path or field of megabytes
// would otherwise bury the report.
constexpr size_t kQuotedBytes = 60;

// A value read from a code page 932 file as a message quotes it: whole, or
// for a longer text as many whole characters as fit in kQuotedBytes and its
// length ("abc... (8388608 bytes in all)"). The value goes to a terminal or a
// message box, so each control byte (below 0x20, and 0x7f: NUL, a line end,
// an escape sequence) is shown as "?"; code page 932's second bytes are never
// below 0x40, so Japanese text stays whole. The quotes are the message's.
CText QuotedValue(std::string_view cp932);

#endif  // FRAME_ASCII_TEXT_H_
