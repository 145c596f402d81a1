/*
 * Converts between code page 932 and UTF-8 using two tables. Decoding looks up a pair table by
 * lead row and second byte; encoding searches, by halves, a list of encodings sorted by code
 * point. The ASCII folding and path functions share one walk that steps by Cp932CharacterLength,
 * so only the first byte of each character is ever looked at or changed.
 */
#include "encoding/cp932_text.h"

#include <algorithm>
#include <cstdint>

#include "encoding/cp932_tables.h"
#include "encoding/utf8_text.h"

namespace {

constexpr unsigned kReplacementCharacter = 0xFFFD;

// The character of the pair `lead`, `second`; kNone when they make none.
// REQUIRES: IsCp932LeadByte(lead).
std::uint16_t PairCharacter(unsigned char lead, unsigned char second) {
  if (second < cp932_tables::kTrailFirst || second > cp932_tables::kTrailLast) return cp932_tables::kNone;
  // Lead bytes 0x81 to 0x9F give rows 0 to 30, and 0xE0 to 0xFC go on from row 31, skipping the
  // single-byte range between them; for example, lead 0xE0 is row 31.
  const int row = lead < 0xE0 ? lead - 0x81 : lead - 0xE0 + (0xA0 - 0x81);
  return cp932_tables::kPairs[row][second - cp932_tables::kTrailFirst];
}

// Appends the code page 932 bytes of `codePoint`; false when it has none.
bool AppendCp932(std::string& out, unsigned codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
    return true;
  }
  const cp932_tables::CEncoding* first = std::begin(cp932_tables::kEncodings);
  const cp932_tables::CEncoding* last = std::end(cp932_tables::kEncodings);
  // The search needs kEncodings sorted by code point; a code point that is absent lands on a
  // larger entry or on the end, and is refused below.
  const cp932_tables::CEncoding* found = std::lower_bound(
      first, last, codePoint, [](const cp932_tables::CEncoding& e, unsigned c) { return e.codePoint < c; });
  if (found == last || found->codePoint != codePoint) return false;
  // A value above 0xFF stands for two bytes, lead first: 0x82A0 appends 0x82 and then 0xA0.
  if (found->bytes > 0xFF) out += static_cast<char>(found->bytes >> 8);
  out += static_cast<char>(found->bytes & 0xFF);
  return true;
}

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// `text` with `fold` applied to the first byte of each character.
template <typename Fold>
std::string FoldedCharacters(std::string_view text, Fold fold) {
  std::string folded(text);
  for (size_t at = 0; at < folded.size(); at += Cp932CharacterLength(folded, at)) folded[at] = fold(folded[at]);
  return folded;
}

}  // namespace

std::string LowerAscii(std::string_view text) {
  return FoldedCharacters(text, [](char c) { return LowerAscii(c); });
}

std::string UpperAscii(std::string_view text) {
  return FoldedCharacters(text, [](char c) { return UpperAscii(c); });
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  // Folding keeps the length, so texts of unequal length are refused before any copy is made.
  return a.size() == b.size() && LowerAscii(a) == LowerAscii(b);
}

size_t LastPathSeparator(std::string_view path) {
  size_t last = std::string_view::npos;
  for (size_t at = 0; at < path.size(); at += Cp932CharacterLength(path, at)) {
    if (path[at] == '\\' || path[at] == '/') last = at;
  }
  return last;
}

std::string FileNameKey(std::string_view path) {
  const size_t separator = LastPathSeparator(path);
  return LowerAscii(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

std::string Utf8FromCp932(const std::string& cp932) {
  std::string out;
  out.reserve(cp932.size() + cp932.size() / 2);
  for (size_t i = 0; i < cp932.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(cp932[i]);
    std::uint16_t character = cp932_tables::kSingle[byte];
    // When the second byte makes no pair, the lead alone becomes U+FFFD and i is not moved on, so
    // the next turn reads the second byte as a character of its own.
    if (Cp932CharacterLength(cp932, i) == 2) {
      character = PairCharacter(byte, static_cast<unsigned char>(cp932[i + 1]));
      if (character != cp932_tables::kNone) ++i;
    }
    AppendUtf8(out, character == cp932_tables::kNone ? kReplacementCharacter : character);
  }
  return out;
}

std::optional<std::string> Cp932FromUtf8(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  // NextCodePoint moves i on by at least one byte, so the loop ends; the first character with no
  // form ends the whole conversion.
  for (size_t i = 0; i < utf8.size();) {
    // Broken UTF-8 reads as U+FFFD, which code page 932 has no form for either.
    if (!AppendCp932(out, NextCodePoint(utf8, i))) return std::nullopt;
  }
  return out;
}
