// Code page 932 text, the programs' own: which bytes begin a character of
// two, and the conversion to and from UTF-8, by tables of our own
// (cp932_tables.h) rather than the C library's, so that every build, the
// WebAssembly one included, converts alike and as Windows does.
#ifndef ENCODING_CP932_TEXT_H_
#define ENCODING_CP932_TEXT_H_

#include <optional>
#include <string>

// True when `byte` begins a character of two bytes (0x81 to 0x9F, 0xE0 to
// 0xFC); the byte after it belongs to the same character. That byte may look
// like an ASCII letter or "\", so it must never be taken on its own.
inline bool IsCp932LeadByte(char byte) {
  const unsigned char b = static_cast<unsigned char>(byte);
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The UTF-8 form of code page 932 text. Always valid UTF-8: a byte that
// begins no character (a lead byte without a second byte that makes one with
// it, or a byte that is none) becomes U+FFFD, and the text goes on with the
// byte after it.
std::string Utf8FromCp932(const std::string& cp932);

// The code page 932 form of UTF-8 text; nullopt when the text is not UTF-8
// or holds a character that code page 932 has no form for.
std::optional<std::string> Cp932FromUtf8(const std::string& utf8);

#endif  // ENCODING_CP932_TEXT_H_
