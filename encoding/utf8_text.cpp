/*
 * Encodes code points as UTF-8 and decodes them one at a time; IsUtf8 is built on NextCodePoint
 * and tells a broken sequence from a real U+FFFD by how many bytes were read.
 */
#include "encoding/utf8_text.h"

void AppendUtf8(std::string& out, unsigned codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xc0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3f));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xe0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (codePoint & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (codePoint & 0x3f));
  }
}

unsigned NextCodePoint(std::string_view text, size_t& i) {
  constexpr unsigned kReplacement = 0xfffd;
  unsigned char lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  // 0xC0, 0xC1, 0xF5 and above, and continuation bytes begin no sequence; i has already moved past
  // the lead, so every failure below consumes just that one byte.
  int length = lead >= 0xc2 && lead <= 0xdf   ? 2
               : lead >= 0xe0 && lead <= 0xef ? 3
               : lead >= 0xf0 && lead <= 0xf4 ? 4
                                              : 0;
  if (length == 0 || i + static_cast<size_t>(length - 1) > text.size()) return kReplacement;
  // The lead keeps 7 minus length bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
  unsigned codePoint = lead & (0x7f >> length);
  for (int k = 1; k < length; ++k) {
    unsigned char next = static_cast<unsigned char>(text[i + static_cast<size_t>(k - 1)]);
    if ((next & 0xc0) != 0x80) return kReplacement;
    codePoint = (codePoint << 6) | (next & 0x3f);
  }
  static const unsigned kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // Overlong forms decode below the smallest value of their length (E0 80 80 gives 0), and values
  // above 0x10FFFF and surrogates are no characters.
  if (codePoint < kSmallest[length] || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff)) {
    return kReplacement;
  }
  i += static_cast<size_t>(length - 1);
  return codePoint;
}

bool IsUtf8(std::string_view text) {
  // A broken sequence reads as U+FFFD and one byte; the character U+FFFD
  // itself takes three.
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    if (NextCodePoint(text, i) == 0xfffd && i - start == 1) return false;
  }
  return true;
}
