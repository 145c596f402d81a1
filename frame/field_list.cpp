/*
 * Cuts text lines into fields and reads numbers and codes out of those fields. SplitFields fills
 * the fixed array of twenty fields, and operator[] reads them back until the next split. The
 * static readers share DecimalPrefixEnd, which finds the longest decimal prefix. ParseReal
 * converts that prefix, ParseWholeReal takes text only when the prefix covers all of it, and
 * ParseRealOrMarker builds on ParseReal.
 */
#include "frame/field_list.h"

#include <fast_float/fast_float.h>

#include <climits>
#include <string_view>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipSpace(const std::string& text, size_t pos) {
  while (pos < text.size() && IsSpace(text[pos])) ++pos;
  return pos;
}

size_t SkipDigits(const std::string& text, size_t pos) {
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos;
}

// The end of the decimal prefix of `text` from `start`, or `start` when there
// is none. A dangling exponent mark ("1e", "1e+") is not part of the prefix.
size_t DecimalPrefixEnd(const std::string& text, size_t start) {
  size_t pos = start;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  size_t intEnd = SkipDigits(text, pos);
  size_t end = intEnd;
  bool hasDigits = intEnd > pos;
  if (end < text.size() && text[end] == '.') {
    size_t fracEnd = SkipDigits(text, end + 1);
    hasDigits = hasDigits || fracEnd > end + 1;
    end = fracEnd;
  }
  // A sign or point without digits, such as "+" or "-.", is no number, so the prefix is empty.
  if (!hasDigits) return start;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    size_t expPos = end + 1;
    if (expPos < text.size() && (text[expPos] == '+' || text[expPos] == '-')) ++expPos;
    size_t expEnd = SkipDigits(text, expPos);
    // For "1e+" no exponent digits follow, so end stays after "1" and the prefix is "1".
    if (expEnd > expPos) end = expEnd;
  }
  return end;
}

}  // namespace

int CFieldList::SplitFields(const std::string& line, const std::string& separator) {
  // Clearing every field first makes the fields past the last one read empty rather than keep an
  // earlier line's text.
  for (std::string& field : m_fields) field.clear();
  if (separator.empty()) {
    m_fields[0] = line;
    return 0;
  }
  int n = 0;
  size_t start = 0;
  for (;;) {
    // A one-byte separator, the usual one, is found by the faster byte search.
    size_t found = separator.size() == 1 ? line.find(separator[0], start) : line.find(separator, start);
    if (found == std::string::npos) break;
    // Runs of separators give empty pieces, which are skipped: "a  b" cut at " " gives "a" and "b"
    // and returns 1.
    if (found > start) {
      m_fields[n].assign(line, start, found - start);
      ++n;
    }
    start = found + separator.size();
    // Returning here means at most twenty pieces are stored, so the assignment below never indexes
    // past the array.
    if (n == kFieldCount) return kFieldCount;
  }
  // The tail may be empty: "a " cut at " " stores "a" and "" and returns 1.
  m_fields[n].assign(line, start, std::string::npos);
  return n;
}

const std::string& CFieldList::operator[](int index) const {
  static const std::string kEmpty;
  if (index < 0 || index >= kFieldCount) return kEmpty;
  return m_fields[index];
}

double CFieldList::ParseReal(const std::string& text) {
  size_t start = SkipSpace(text, 0);
  std::string_view number(text.data() + start, DecimalPrefixEnd(text, start) - start);
  if (number.empty()) return 0.0;
  bool negative = number[0] == '-';
  // The sign is taken off and put back after conversion, so from_chars sees only digits.
  const char* first = number.data() + ((number[0] == '+' || number[0] == '-') ? 1 : 0);
  // Correctly rounded, the same on every build; beyond a double's range an
  // infinity, below it 0.
  double value = 0.0;
  fast_float::from_chars(first, number.data() + number.size(), value, fast_float::chars_format::general);
  return negative ? -value : value;
}

std::optional<double> CFieldList::ParseWholeReal(const std::string& text) {
  // Text with leading blanks fails too, since its prefix from position 0 is empty.
  if (text.empty() || DecimalPrefixEnd(text, 0) != text.size()) return std::nullopt;
  return ParseReal(text);
}

double CFieldList::ParseRealOrMarker(const std::string& text) {
  double value = ParseReal(text);
  if (value != 0.0) return value;
  // "0.0", "" and "abc" all read 0 here and give the marker.
  if (text == "0") return 0.0;
  return kMarker;
}

int CFieldList::ParseCode(const std::string& text) {
  size_t pos = SkipSpace(text, 0);
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  long long magnitude = 0;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
    magnitude = magnitude * 10 + (text[pos] - '0');
    // Capping at INT_MAX + 1 keeps the product from overflowing and lets "-2147483648" read as
    // INT_MIN.
    if (magnitude > static_cast<long long>(INT_MAX) + 1) magnitude = static_cast<long long>(INT_MAX) + 1;
  }
  long long value = negative ? -magnitude : magnitude;
  if (value > INT_MAX) value = INT_MAX;
  // Letters are tried only when the digits give 0, and the whole text must match: "a" reads 10,
  // "A" reads 0.
  if (value != 0) return static_cast<int>(value);
  static const char* const kLetters[] = {"a", "b", "c", "d", "e", "f"};
  for (int i = 0; i < 6; ++i) {
    if (text == kLetters[i]) return 10 + i;
  }
  return 0;
}

std::string TextFrom(const std::string& text, size_t position) {
  // Checking the length first avoids substr throwing when the position is past the end.
  return position < text.size() ? text.substr(position) : std::string();
}
