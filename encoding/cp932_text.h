// Code page 932 text, the programs' own: walking it character by character,
// folding its ASCII letters, finding its path separators, and the conversion
// to and from UTF-8, by tables of our own (cp932_tables.h) rather than the C
// library's, so that every build, the WebAssembly one included, converts
// alike and as Windows does.
//
// The one contract of every function here: a character of two bytes is taken
// whole. Its second byte (0x40 to 0xFC) may look like an ASCII letter or
// "\", yet it is never folded, never taken for a path separator and never
// cut off from its lead byte, so "ア.bmp" and "ヂ.bmp" stay two names and
// "表.bmp" stays a name without a folder. Every reader of code page 932 text
// above walks it with these functions.
#ifndef ENCODING_CP932_TEXT_H_
#define ENCODING_CP932_TEXT_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// True when `byte` begins a character of two bytes (0x81 to 0x9F, 0xE0 to
// 0xFC); the byte after it belongs to the same character. That byte may look
// like an ASCII letter or "\", so it must never be taken on its own.
inline bool IsCp932LeadByte(char byte) {
  const unsigned char b = static_cast<unsigned char>(byte);
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The length in bytes of the character at `text[at]`: 2 for a lead byte
// with a byte after it, else 1 (a lead byte at the end stands alone).
// REQUIRES: at < text.size().
inline size_t Cp932CharacterLength(std::string_view text, size_t at) {
  return IsCp932LeadByte(text[at]) && at + 1 < text.size() ? 2 : 1;
}

// `c` with an ASCII capital made small; every other byte as it is. For a
// byte known to begin a character (a single byte or a lead byte).
inline char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// `text` with the ASCII capitals among its characters made small (a to z
// made capital for UpperAscii), whatever the C library's locale; no byte of
// a Japanese character or of a Latin-1 letter changes.
std::string LowerAscii(std::string_view text);
std::string UpperAscii(std::string_view text);

// True when `a` and `b` differ at most in the case of ASCII letters, as
// LowerAscii folds them.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Where the last path separator ("\" or "/") of `path` is, a character of
// its own; npos when there is none.
size_t LastPathSeparator(std::string_view path);

// The key by which Windows matches a file name: the name after the last
// path separator with its ASCII letters folded to small. Two paths name the
// same file of a folder exactly when their keys are equal.
std::string FileNameKey(std::string_view path);

// The UTF-8 form of code page 932 text. Always valid UTF-8: a byte that
// begins no character (a lead byte without a second byte that makes one with
// it, or a byte that is none) becomes U+FFFD, and the text goes on with the
// byte after it.
std::string Utf8FromCp932(const std::string& cp932);

// The code page 932 form of UTF-8 text; nullopt when the text is not UTF-8
// or holds a character that code page 932 has no form for.
std::optional<std::string> Cp932FromUtf8(const std::string& utf8);

#endif  // ENCODING_CP932_TEXT_H_
