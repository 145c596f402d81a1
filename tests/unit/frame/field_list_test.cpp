/*
 * Tests CFieldList: SplitFields cuts a line into fields that the index operator returns, and its
 * static parsers read a field as a lenient real, a whole-field real, a real or marker, or an
 * integer code. ParseReal is checked against std::from_chars on random text.
 */
#include "frame/field_list.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// One split: the separator given, the index SplitFields must return, and the leading fields it
// must hold.
struct CSplitCase {
  std::string line;
  std::string separator;
  int last;
  std::vector<std::string> fields;  // fields 0.. that must match; the rest are empty
};

TEST(SplitFields, CutsAtSeparatorsAndReturnsIndexOfLastField) {
  // Runs of a separator count as one and a leading one is skipped, but a trailing one adds an
  // empty last field, so "a b " returns 2; an empty separator leaves the line as a single field.
  const CSplitCase cases[] = {
      {"hp1- 10 20", " ", 2, {"hp1-", "10", "20"}},
      {" 1.5 2.5 3.5 4.5", " ", 3, {"1.5", "2.5", "3.5", "4.5"}},
      {"a  b", " ", 1, {"a", "b"}},
      {"a b ", " ", 2, {"a", "b", ""}},
      {"", " ", 0, {""}},
      {"   ", " ", 0, {""}},
      {"12,5,7", ",", 2, {"12", "5", "7"}},
      {"100-50", "-", 1, {"100", "50"}},
      {"8.5", ".", 1, {"8", "5"}},
      {".5", ".", 0, {"5"}},
      {"8..5", ".", 1, {"8", "5"}},
      {"a--b", "--", 1, {"a", "b"}},
      {"abc", "", 0, {"abc"}},
  };
  for (const CSplitCase& c : cases) {
    CFieldList list;
    EXPECT_EQ(list.SplitFields(c.line, c.separator), c.last) << '"' << c.line << '"';
    for (int i = 0; i < CFieldList::kFieldCount; ++i) {
      std::string expected = i < static_cast<int>(c.fields.size()) ? c.fields[i] : "";
      EXPECT_EQ(list[i], expected) << '"' << c.line << "\" field " << i;
    }
  }
}

TEST(SplitFields, KeepsTwentyFieldsAndDropsTheRest) {
  std::string line;
  for (int i = 0; i < 25; ++i) line += "f" + std::to_string(i) + " ";
  line.pop_back();
  CFieldList list;
  // Twenty-five fields keep the first 20 (indices 0 to 19) and return 20, one past the last index
  // kept; below, a trailing separator after twenty fields also returns 20.
  EXPECT_EQ(list.SplitFields(line, " "), 20);
  EXPECT_EQ(list[0], "f0");
  EXPECT_EQ(list[19], "f19");
  EXPECT_EQ(list[20], "");  // outside the list: empty, never out of bounds
  EXPECT_EQ(list[-1], "");

  std::string twenty;
  for (int i = 0; i < 20; ++i) twenty += "x ";
  EXPECT_EQ(list.SplitFields(twenty.substr(0, twenty.size() - 1), " "), 19);
  EXPECT_EQ(list.SplitFields(twenty, " "), 20);
}

TEST(SplitFields, EmptiesFieldsOfAnEarlierSplit) {
  CFieldList list;
  list.SplitFields("a b c d e", " ");
  // Fields beyond the new split's last must read empty, not keep "d" and "e" from the split
  // before.
  EXPECT_EQ(list.SplitFields("x y z", " "), 2);
  EXPECT_EQ(list[3], "");
  EXPECT_EQ(list[4], "");
}

TEST(SplitFields, CutsLinesLongerThanTheOldBufferWhole) {
  std::string line = std::string(300, 'a') + " " + std::string(300, 'b');
  CFieldList list;
  EXPECT_EQ(list.SplitFields(line, " "), 1);
  EXPECT_EQ(list[1], std::string(300, 'b'));
}

TEST(ParseReal, ReadsTheDecimalPrefixOnly) {
  // Leading whitespace is skipped and reading stops at the first byte that cannot continue a
  // decimal number; an exponent marker with no digits is dropped, and hex, inf and nan text read
  // 0.
  const std::pair<std::string, double> cases[] = {
      {"", 0.0},
      {"-2.5e3", -2500.0},
      {" 4", 4.0},
      {"\t\n4", 4.0},
      {"12.5abc", 12.5},
      {"1e", 1.0},
      {"1e+", 1.0},
      {"1e-2", 0.01},
      {".5", 0.5},
      {"5.", 5.0},
      {"-.5", -0.5},
      {"+3", 3.0},
      {"0x10", 0.0},
      {"inf", 0.0},
      {"nan", 0.0},
      {"-inf", 0.0},
      {"infinity", 0.0},
      {".", 0.0},
      {"-", 0.0},
      {"e5", 0.0},
      {"1E2", 100.0},
      {"1.5e-5", 1.5e-5},
      {"a1", 0.0},
      {"00012", 12.0},
      {"0.30000000000000004", 0.30000000000000004},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(CFieldList::ParseReal(text), expected) << '"' << text << '"';
  }
}

TEST(ParseReal, OverflowGivesInfinityAndUnderflowZero) {
  // Too large gives ±HUGE_VAL and too small gives zero with its sign kept, so -1e-400 reads as
  // -0.0.
  EXPECT_EQ(CFieldList::ParseReal("1e400"), HUGE_VAL);
  EXPECT_EQ(CFieldList::ParseReal("-1e400"), -HUGE_VAL);
  EXPECT_EQ(CFieldList::ParseReal("1e-400"), 0.0);
  EXPECT_EQ(CFieldList::ParseReal("0.000001e-330"), 0.0);
  EXPECT_EQ(CFieldList::ParseReal("100000e304"), HUGE_VAL);
  EXPECT_TRUE(std::signbit(CFieldList::ParseReal("-1e-400")));
}

// The reader is our own choice of library, so that every build reads alike:
// it must read every number as the C++ library's exact reader does, halfway
// cases, long digit strings and the ends of the range included.
TEST(ParseReal, ReadsEveryNumberAsTheExactConversion) {
  // A fixed seed makes every run try the same 200000 strings, cycling through the four kinds
  // below.
  std::mt19937_64 random(20250117);
  int compared = 0;
  auto digits = [&](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('0' + random() % 10);
    return text;
  };
  for (int i = 0; i < 200000; ++i) {
    std::string text;
    switch (i % 4) {
      case 0: {  // any double's shortest text and its 17-digit form, one unit off in the last digit
        // The mask clears the sign bit and the lowest exponent bit, so the exponent is never all
        // ones and the value is finite and not negative.
        std::uint64_t bits = random() & 0x7fefffffffffffffu;
        double value;
        std::memcpy(&value, &bits, sizeof value);
        char buffer[64];
        *std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 16).ptr = '\0';
        text = buffer;
        // In scientific text with 16 decimals, index 17 is the last digit; adding 1 or 9 modulo 10
        // moves it one up or down without carry, so 7 becomes 8 or 6 and 9 becomes 0 or 8.
        text[17] = static_cast<char>('0' + (text[17] - '0' + (i % 8 < 4 ? 1 : 9)) % 10);
        break;
      }
      case 1:  // halfway between two doubles: 2^-k digits
        // A whole number below 2^53 followed by a 5, at exponents from -20 to 19.
        text =
            std::to_string(random() % 9007199254740992u) + "5e" + std::to_string(static_cast<int>(random() % 40) - 20);
        break;
      case 2:  // long digit strings at any exponent
        text = digits(1 + static_cast<int>(random() % 40)) + "." + digits(static_cast<int>(random() % 800)) + "e" +
               std::to_string(static_cast<int>(random() % 600) - 330);
        break;
      default:  // near the ends of the range and the subnormals
        text = "1." + digits(20) + (random() % 2 ? "e-30" : "e30") + std::to_string(random() % 10);
        break;
    }
    double exact = 0.0;
    // Beyond the range the library reports an error instead (tested above).
    if (std::from_chars(text.data(), text.data() + text.size(), exact).ec != std::errc()) continue;
    ASSERT_EQ(CFieldList::ParseReal(text), exact) << text;
    ++compared;
  }
  // Only strings that from_chars rejects are skipped; this check keeps the run from passing with
  // few comparisons.
  EXPECT_GT(compared, 150000);
}

// Lenient ParseReal takes "12abc" as 12; a reader that must not invent a
// number takes only a field that is a number whole.
TEST(ParseWholeReal, OnlyAWholeFieldIsANumber) {
  // Unlike ParseReal, the text must be a number from first byte to last. A blank at either end, a
  // dangling exponent or trailing letters give no value, yet 1e400 still reads as HUGE_VAL.
  const std::pair<std::string, double> numbers[] = {
      {"0", 0.0},  {"-0.000000", 0.0},   {"12.5", 12.5}, {".5", 0.5},         {"5.", 5.0},
      {"+3", 3.0}, {"1.5e-005", 1.5e-5}, {"2E10", 2e10}, {"1e400", HUGE_VAL},
  };
  for (const auto& [text, expected] : numbers) {
    EXPECT_EQ(CFieldList::ParseWholeReal(text), expected) << '"' << text << '"';
  }
  for (const char* no : {"", "-", ".", "e5", "1e", "1e+", "1.2.3", "12abc", "0x10", "inf", "nan", "1,5", " 1", "1 "}) {
    EXPECT_FALSE(CFieldList::ParseWholeReal(no).has_value()) << '"' << no << '"';
  }
}

TEST(ParseRealOrMarker, OnlyTheTextZeroReadsZero) {
  // Only the exact text "0" reads zero; "0.0", "-0", empty text and non-numbers read kMarker,
  // while other numbers read their value.
  const std::pair<std::string, double> cases[] = {
      {"0", 0.0},
      {"0.0", CFieldList::kMarker},
      {"00", CFieldList::kMarker},
      {"-0", CFieldList::kMarker},
      {"", CFieldList::kMarker},
      {"x", CFieldList::kMarker},
      {"0.5", 0.5},
      {"-3", -3.0},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(CFieldList::ParseRealOrMarker(text), expected) << '"' << text << '"';
  }
}

TEST(ParseCode, ReadsIntegersAndLoneHexLetters) {
  // A lone lowercase a to f reads 10 to 15, while uppercase, two letters or a letter with a
  // trailing blank read 0. Digits are read as a leading integer ("12x" is 12), and values past
  // int's range clamp to INT_MAX or INT_MIN.
  const std::pair<std::string, int> cases[] = {
      {"7", 7},
      {"12x", 12},
      {"-3", -3},
      {"a", 10},
      {"f", 15},
      {"F", 0},
      {"0", 0},
      {"", 0},
      {"A", 0},
      {"a ", 0},
      {"0a", 0},
      {"ab", 0},
      {" 5", 5},
      {"+4", 4},
      {"0.5", 0},
      {"g", 0},
      {"c", 12},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"99999999999999999999", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-99999999999999999999", INT_MIN},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(CFieldList::ParseCode(text), expected) << '"' << text << '"';
  }
}

}  // namespace

namespace {

TEST(TextFrom, IsEmptyPastTheEnd) {
  // TextFrom gives the text from the index on, and empty text when the index is at or past the
  // end.
  EXPECT_EQ(TextFrom("/30", 1), "30");
  EXPECT_EQ(TextFrom("/", 1), "");
  EXPECT_EQ(TextFrom("", 1), "");
  EXPECT_EQ(TextFrom("lg", 2), "");
  EXPECT_EQ(TextFrom("lgc", 2), "c");
}

}  // namespace
