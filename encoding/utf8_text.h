// UTF-8 text character by character, for the readers and writers of texts
// that other programs make (SVG pictures, DXF drawings).
#ifndef ENCODING_UTF8_TEXT_H_
#define ENCODING_UTF8_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

// Appends the UTF-8 form of `codePoint` (at most U+10FFFF) to `out`.
void AppendUtf8(std::string& out, unsigned codePoint);

// The code point of the UTF-8 sequence at `text[i]`, advancing `i` past it;
// for a broken, overlong or surrogate sequence one byte and U+FFFD.
// REQUIRES: i < text.size().
unsigned NextCodePoint(std::string_view text, size_t& i);

// Whether `text` is valid UTF-8 throughout: no broken, overlong or surrogate
// sequence (ASCII alone is valid).
bool IsUtf8(std::string_view text);

#endif  // ENCODING_UTF8_TEXT_H_
