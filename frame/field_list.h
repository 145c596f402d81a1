// The field list: cuts a text line into at most twenty fields and reads the
// numbers in them. Every program reads its selection lines, options and
// settings through it, so its cutting rule and its number rules are the
// programs' rules.
#ifndef FRAME_FIELD_LIST_H_
#define FRAME_FIELD_LIST_H_

#include <optional>
#include <string>

class CFieldList {
 public:
  static constexpr int kFieldCount = 20;
  // The value ParseRealOrMarker gives for text that is no number.
  static constexpr double kMarker = 99999.99999;

  CFieldList() = default;

  // Empties all twenty fields, then cuts `line` at every occurrence of
  // `separator` (byte comparison). Empty pieces are dropped, the last field
  // is whatever follows the last separator (possibly empty), and the result
  // is the index of that last field, not the number of fields. After twenty
  // kept pieces the rest of the line is dropped and 20 is returned.
  // Lines of any length are cut whole. An empty separator stores the whole
  // line in field 0 and returns 0.
  // REQUIRES: `line` and `separator` are not fields of this list (they are
  // emptied first).
  int SplitFields(const std::string& line, const std::string& separator);

  // Field `index` of the last split; empty text for an index outside 0..19.
  const std::string& operator[](int index) const;

  // Decimal text to a double, as the C runtime's atof reads it: leading white
  // space, then the longest prefix [sign] digits [. digits] [e|E [sign]
  // digits]; no prefix reads 0. "inf", "nan" and hexadecimal forms are no
  // numbers here. A value too large for a double reads as an infinity of its
  // sign, one too small as 0.
  static double ParseReal(const std::string& text);

  // The number that `text` is, whole, by ParseReal's rule: [sign] digits
  // [. digits] [e|E [sign] digits] with no white space and nothing after it,
  // so "12abc", " 1", "1e" and "" are none (nullopt). A value too large for a
  // double gives an infinity of its sign, as ParseReal does.
  static std::optional<double> ParseWholeReal(const std::string& text);

  // As ParseReal, but the marker 99999.99999 where the text gives 0 and is
  // not exactly "0": the one-character text "0" is the only way to write zero.
  static double ParseRealOrMarker(const std::string& text);

  // Decimal integer text (leading white space, sign, digits; clamped to the
  // 32-bit int range) or, when that gives 0, one lone lower-case letter "a"
  // to "f" read as 10 to 15; anything else reads 0.
  static int ParseCode(const std::string& text);

 private:
  std::string m_fields[kFieldCount];
};

// `text` from byte `position` on; empty text when it is not that long. Options
// are read this way from their second or third character.
std::string TextFrom(const std::string& text, size_t position);

#endif  // FRAME_FIELD_LIST_H_
