/*
 * Checks the text conversions of a double against hand-written expectations and against
 * std::to_chars. FormatText fills a printf-style pattern from a list of values. FormatFixed,
 * FormatGeneral and FormatShortest are compared digit for digit with the library's fixed, general
 * and shortest forms. The values come from seeded random mixes drawn by CValueSource and from a
 * table of edge values. LibraryText widens the library's exponent to three digits so both texts
 * compare directly.
 */
#include "frame/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>

#include "frame/field_list.h"

namespace {

TEST(FormatText, FixedPoint) {
  EXPECT_EQ(FormatText("%f %f\n", {1.5, -2.0}), "1.500000 -2.000000\n");
  // Rounded from the exact binary value, exact ties to even.
  EXPECT_EQ(FormatText("%f", {0.0000005}), "0.000000");
  // 0.0000025 has no exact binary value, so it is never a tie; the expected "0.000003" shows its
  // double lies above the tie. By the same reasoning, 0.0000005 on the line above lies below its
  // tie.
  EXPECT_EQ(FormatText("%f", {0.0000025}), "0.000003");
  // 0.5, 1.5 and 0.25 are exact binary ties, so each goes to the even digit: 0.5 down to 0, 1.5 up
  // to 2, 0.25 down to 0.2.
  EXPECT_EQ(FormatText("%.0f %.0f %.1f", {0.5, 1.5, 0.25}), "0 2 0.2");
  // An integral double is written out with all 21 integer digits, never in exponent form.
  EXPECT_EQ(FormatText("%f", {1e20}), "100000000000000000000.000000");
  // Negative zero keeps its sign.
  EXPECT_EQ(FormatText("%f", {-0.0}), "-0.000000");
}

// Our conversion must write what the C++ library's exact conversion writes,
// digit for digit, ties and signs included: values of every magnitude by
// their bits, values near ties and exact ties, on both sides of the limits of
// the scaled fast path (19 decimals, 2^63 units).
class CValueSource {
 public:
  // A fixed seed gives each test the same sequence on every run.
  explicit CValueSource(std::uint64_t seed) : m_random(seed) {}

  // Any finite double from `low` to below `high`, by its bits. REQUIRES: 0 <= low < high.
  double BitsBetween(double low, double high) {
    // For non-negative doubles the bit patterns order as the values do. A uniform integer between
    // the two patterns is therefore a double between the bounds, spread evenly over the exponents
    // rather than over the range; b - 1 keeps `high` itself out.
    std::uint64_t a, b;
    std::memcpy(&a, &low, sizeof a);
    std::memcpy(&b, &high, sizeof b);
    std::uint64_t bits = std::uniform_int_distribution<std::uint64_t>(a, b - 1)(m_random);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  // Case `i` of a mix for `decimals` places: every magnitude, near ties and
  // exact ties at that place, either sign.
  double Next(int i, int decimals) {
    double scale = std::pow(10.0, decimals);
    double value;
    // i % 5 picks the kind of value, so every fifth case is of the same kind.
    switch (i % 5) {
      case 0:
        value = BitsBetween(1e-30, 1e30);
        break;
      case 1:
        value = BitsBetween(0.0, 1.7976931348623157e308);
        break;
      case 2:
        // A value near a tie at `decimals` places. With 2 decimals and 1234 drawn, this is the
        // double nearest 12.345, which lies just off the tie.
        value = (static_cast<double>(m_random() % 100000000) + 0.5) / scale;
        break;
      case 3:
        // One ulp beside such a near-tie. This case runs only when i % 10 is 3 or 8: at 3 the step
        // goes toward zero, at 8 away from it.
        value = std::nextafter((static_cast<double>(m_random() % 1000000) + 0.5) / scale, i % 10 < 5 ? 0.0 : 1e300);
        break;
      default:
        // m · 2^-k with m < 4096 and k < 70 is exact in binary, so some of these are exact decimal
        // ties. For example, 3 · 2^-1 = 1.5 is a tie at 0 decimals.
        value = std::ldexp(static_cast<double>(m_random() % 4096), -static_cast<int>(m_random() % 70));
        break;
    }
    // The sign is drawn last, so a zero from case 1 or the default case can come out as -0.
    return m_random() % 2 == 0 ? -value : value;
  }

 private:
  std::mt19937_64 m_random;
};

// The C++ library's text, its exponent widened to three digits as ours.
std::string LibraryText(double value, std::chars_format format, int precision = -1) {
  // Room for the longest text asked for: the largest double's 309 integer digits, a sign, a point
  // and 330 decimals.
  char buffer[1200];
  std::to_chars_result result = precision < 0 ? std::to_chars(buffer, buffer + sizeof buffer, value, format)
                                              : std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  std::string text(buffer, result.ptr);
  size_t e = text.find('e');
  // e + 2 skips the 'e' and the sign. For example, "1.5e-05" has two digits there, so one '0' is
  // inserted, giving "1.5e-005".
  if (e != std::string::npos && text.size() - (e + 2) < 3) text.insert(e + 2, 3 - (text.size() - (e + 2)), '0');
  return text;
}

// Signed zeros, the smallest subnormal, both sides of the smallest normal, the largest double,
// 2^63, powers of ten and values at or near decimal ties.
const double kEdgeValues[] = {0.0,
                              -0.0,
                              5e-324,
                              -5e-324,
                              2.2250738585072009e-308,
                              2.2250738585072014e-308,
                              1.7976931348623157e308,
                              9007199254740993.0,
                              9223372036854775808.0,
                              0.1,
                              0.5,
                              1.0,
                              1e22,
                              1e23,
                              123456.0,
                              999999.5,
                              9.5,
                              0.095,
                              1e-5,
                              9.9999999999999995e-5,
                              1e21,
                              4503599627.370495,
                              4503599627.3704955,
                              5e-7,
                              0.25e-6,
                              1e300,
                              -1e300};

// Decimals 0 to 22 straddle the 19-decimal limit of the fast path. ASSERT stops at the first
// mismatch rather than listing thousands.
TEST(FormatFixed, EveryValueAsTheExactConversionWritesIt) {
  CValueSource source(20261217);
  for (int decimals = 0; decimals <= 22; ++decimals) {
    for (int i = 0; i < 10000; ++i) {
      double value = source.Next(i, decimals);
      ASSERT_EQ(FormatFixed(value, decimals), LibraryText(value, std::chars_format::fixed, decimals))
          << decimals << " decimals of " << value;
    }
  }
  for (double value : kEdgeValues) {
    // 330 decimals exceed the digits any double needs, so the exact expansion is followed out to
    // its end.
    for (int decimals : {0, 6, 9, 11, 19, 20, 330}) {
      EXPECT_EQ(FormatFixed(value, decimals), LibraryText(value, std::chars_format::fixed, decimals)) << value;
    }
  }
}

TEST(FormatGeneral, EveryValueAsTheExactConversionWritesIt) {
  CValueSource source(20250117);
  // Precision 1 to 20 covers 17, the most digits a double needs, and goes beyond it.
  for (int precision = 1; precision <= 20; ++precision) {
    for (int i = 0; i < 10000; ++i) {
      double value = source.Next(i, precision);
      ASSERT_EQ(FormatGeneral(value, precision), LibraryText(value, std::chars_format::general, precision))
          << precision << " digits of " << value;
    }
  }
  for (double value : kEdgeValues) {
    for (int precision : {1, 6, 15, 17, 40}) {
      EXPECT_EQ(FormatGeneral(value, precision), LibraryText(value, std::chars_format::general, precision)) << value;
    }
  }
}

TEST(FormatShortest, EveryValueAsTheLibrarysShortestConversionWritesIt) {
  CValueSource source(20250118);
  for (int i = 0; i < 400000; ++i) {
    // The tie mixes cycle through 0 to 19 decimal places.
    double value = source.Next(i, i % 20);
    ASSERT_EQ(FormatShortest(value), LibraryText(value, std::chars_format::general)) << value;
  }
  // Powers of two, where the double below lies nearer than the one above.
  for (int exponent = -1074; exponent <= 1023; ++exponent) {
    double value = std::ldexp(1.0, exponent);
    ASSERT_EQ(FormatShortest(value), LibraryText(value, std::chars_format::general)) << value;
  }
  for (double value : kEdgeValues) EXPECT_EQ(FormatShortest(value), LibraryText(value, std::chars_format::general));
}

TEST(FormatText, NonFiniteValuesAsTheLibraryWritesThem) {
  const double kInfinity = std::numeric_limits<double>::infinity();
  const double kNan = std::numeric_limits<double>::quiet_NaN();
  for (double value : {kInfinity, -kInfinity, kNan, -kNan}) {
    EXPECT_EQ(FormatFixed(value, 6), LibraryText(value, std::chars_format::fixed, 6));
    EXPECT_EQ(FormatGeneral(value, 15), LibraryText(value, std::chars_format::general, 15));
    EXPECT_EQ(FormatShortest(value), LibraryText(value, std::chars_format::general));
    // "%d" of a non-finite value writes the library's shortest general form.
    EXPECT_EQ(FormatText("%d", {value}), LibraryText(value, std::chars_format::general));
  }
}

TEST(FormatText, LeftAlignedPointMarkPadsToFifteen) {
  // "1.00000000000" is 13 characters, so two spaces follow it to fill 15.
  EXPECT_EQ(FormatText("pt %-15.11f %-15.11f\n", {1.0, 2.0}), "pt 1.00000000000   2.00000000000  \n");
  EXPECT_EQ(FormatText("%-15.11f|", {-1234.5}), "-1234.50000000000|");  // wider than 15: no padding
}

TEST(FormatText, GeneralFormWritesThreeExponentDigits) {
  // %g keeps six significant digits and drops trailing zeros. It switches to exponent form when
  // the exponent is below -4 or at least six: 0.000015 (exponent -5) and 1234567 (exponent 6)
  // switch, while 100000 (exponent 5) does not.
  EXPECT_EQ(FormatText("%g", {5.0}), "5");
  EXPECT_EQ(FormatText("%g", {2.5}), "2.5");
  EXPECT_EQ(FormatText("%g", {1.0 / 3.0}), "0.333333");
  EXPECT_EQ(FormatText("%g", {0.000015}), "1.5e-005");
  EXPECT_EQ(FormatText("%g", {1234567.0}), "1.23457e+006");
  EXPECT_EQ(FormatText("%g", {100000.0}), "100000");
  EXPECT_EQ(FormatText("%g", {0.0}), "0");
}

TEST(FormatText, GeneralFormWithFifteenDigits) {
  const std::pair<double, std::string> cases[] = {
      {0.1, "0.1"},
      {100.0, "100"},
      {1.0 / 3.0, "0.333333333333333"},
      {0.00001, "1e-005"},
      {0.000015, "1.5e-005"},
      {1e15, "1e+015"},
      {123456789012345.0, "123456789012345"},
      {1e100, "1e+100"},
      {0.0001, "0.0001"},
      {-2.5, "-2.5"},
      {10.0 / 3.0, "3.33333333333333"},
      {20.0 / 3.0, "6.66666666666667"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(FormatText("%.15g", {value}), expected) << value;
  }
}

TEST(FormatText, IntegersPercentAndMissingValues) {
  EXPECT_EQ(FormatText("ci %d %d %d", {90.0, 270.0, 1.0}), "ci 90 270 1");
  EXPECT_EQ(FormatText("100%%", {}), "100%");
  // A conversion with no value left prints nothing.
  EXPECT_EQ(FormatText("a %f b", {}), "a  b");
  // An unknown conversion takes its value and prints nothing, not the text before it.
  EXPECT_EQ(FormatText("%f %x %5d|", {1.0, 2.0, 3.0}), "1.000000      3|");
}

TEST(FormatText, IntegerConversionTruncatesWithinAndBeyondTheLongLongRange) {
  // %d truncates toward zero, and -0.5 becomes "0", not "-0".
  EXPECT_EQ(FormatText("%d %d %d", {2.9, -2.9, -0.5}), "2 -2 0");
  EXPECT_EQ(FormatText("%d", {9223372036854774784.0}), "9223372036854774784");  // below 2^63
  // 2^63 and -1e20 lie beyond long long yet are still written with every integer digit.
  EXPECT_EQ(FormatText("%d %d", {9223372036854775808.0, -1e20}), "9223372036854775808 -100000000000000000000");
  // 1e308 is written as 309 digits.
  EXPECT_EQ(FormatText("%d", {1e308}).size(), 309u);
}

TEST(FormatText, KeepsMultibyteTextUnchanged) {
  // "h#巾　" in code page 932, with a trail byte that is an ASCII letter.
  EXPECT_EQ(FormatText("h#\x8b\xd0\x81\x40%f", {1.0}),
            "h#\x8b\xd0\x81\x40"
            "1.000000");
}

}  // namespace

TEST(FormatShortest, ShortestTextThatReadsBackAsTheSameDouble) {
  struct CCase {
    double value;
    const char* text;
  } cases[] = {
      {0.1, "0.1"}, {100.0, "100"}, {-2.5, "-2.5"}, {1e20, "1e+020"}, {4.9e-324, "5e-324"}, {0.0, "0"},
  };
  for (const CCase& c : cases) EXPECT_EQ(FormatShortest(c.value), c.text) << c.text;
  for (double value : {1.0 / 3.0, 123.456, 1e308, -7.0e-7, 6004.123456789012}) {
    // A round trip through CFieldList::ParseReal shows no digit was dropped that the double needs.
    EXPECT_EQ(CFieldList::ParseReal(FormatShortest(value)), value) << FormatShortest(value);
  }
}
