/*
 * Tests how doubles become text: FormatText fills printf-style templates from a list of values,
 * FormatFixed writes fixed-point digits that are checked against std::to_chars, and FormatShortest
 * writes the shortest text that CFieldList::ParseReal reads back as the same double. The
 * expectations pin down rounding from the exact binary value, three-digit exponents, left padding,
 * integer truncation, and how unknown conversions and missing values are handled.
 */
#include "frame/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <utility>

#include "frame/field_list.h"

namespace {

TEST(FormatText, FixedPoint) {
  EXPECT_EQ(FormatText("%f %f\n", {1.5, -2.0}), "1.500000 -2.000000\n");
  // Rounded from the exact binary value, exact ties to even.
  EXPECT_EQ(FormatText("%f", {0.0000005}), "0.000000");
  EXPECT_EQ(FormatText("%f", {0.0000025}), "0.000003");
  // 0.5 and 1.5 are exact ties at zero decimals, so they round to even (0 and 2); 0.25 is an exact
  // tie at one decimal and gives 0.2.
  EXPECT_EQ(FormatText("%.0f %.0f %.1f", {0.5, 1.5, 0.25}), "0 2 0.2");
  // Large magnitudes keep every integer digit; %f never switches to exponent form.
  EXPECT_EQ(FormatText("%f", {1e20}), "100000000000000000000.000000");
  EXPECT_EQ(FormatText("%f", {-0.0}), "-0.000000");
}

// The shortcut for the usual magnitudes must write what the general exact
// conversion writes, digit for digit, ties and signs included.
TEST(FormatFixed, EveryValueAsTheExactConversionWritesIt) {
  // A fixed seed makes every run draw the same values, so a failure can be reproduced.
  std::mt19937_64 random(20261217);
  auto exact = [](double value, int decimals) {
    char buffer[400];
    // to_chars with an explicit precision writes the correctly rounded digits, so it serves as the
    // reference.
    std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
  };
  // Positive doubles order their bit patterns like their values, so a uniform draw between the two
  // patterns spreads samples evenly over every binade, not by magnitude.
  auto bitsBetween = [&](double low, double high) {  // any double in [low, high), by its bits
    std::uint64_t a, b;
    std::memcpy(&a, &low, sizeof a);
    std::memcpy(&b, &high, sizeof b);
    std::uint64_t bits = std::uniform_int_distribution<std::uint64_t>(a, b - 1)(random);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  };
  for (int decimals = 0; decimals <= 10; ++decimals) {
    double scale = std::pow(10.0, decimals);
    for (int i = 0; i < 40000; ++i) {
      double value;
      switch (i % 4) {
        case 0: value = bitsBetween(1e-12, 1e17); break;  // every magnitude, both sides of the limit
        // An integer plus one half, divided by 10^decimals, lands at or near a rounding tie at
        // that many decimals.
        case 1: value = (static_cast<double>(random() % 100000000) + 0.5) / scale; break;  // near ties
        // One step toward zero or toward 1e300 puts the value just below or just above such a
        // near-tie.
        case 2: value = std::nextafter((static_cast<double>(random() % 1000000) + 0.5) / scale, i % 8 < 4 ? 0.0 : 1e300);
          break;
        // n times 2^-k is exactly representable, so many of these values sit exactly halfway
        // between two decimal results.
        default: value = std::ldexp(static_cast<double>(random() % 4096), -static_cast<int>(random() % 14)); break;  // exact ties
      }
      if (random() % 2 == 0) value = -value;
      ASSERT_EQ(FormatFixed(value, decimals), exact(value, decimals)) << decimals << " decimals of " << value;
    }
  }
  // These are values that random draws rarely reach: signed zeros, subnormals and extremes.
  for (double value : {0.0, -0.0, 1e-320, -1e-320, 0.25e-6, 4503599627.370495, 4503599627.3704955, 1e300, -1e300}) {
    for (int decimals : {0, 6, 9}) EXPECT_EQ(FormatFixed(value, decimals), exact(value, decimals)) << value;
  }
}

TEST(FormatText, LeftAlignedPointMarkPadsToFifteen) {
  // "1.00000000000" is 13 characters, so two spaces fill the field to 15.
  EXPECT_EQ(FormatText("pt %-15.11f %-15.11f\n", {1.0, 2.0}),
            "pt 1.00000000000   2.00000000000  \n");
  EXPECT_EQ(FormatText("%-15.11f|", {-1234.5}), "-1234.50000000000|");  // wider than 15: no padding
}

TEST(FormatText, GeneralFormWritesThreeExponentDigits) {
  EXPECT_EQ(FormatText("%g", {5.0}), "5");
  EXPECT_EQ(FormatText("%g", {2.5}), "2.5");
  EXPECT_EQ(FormatText("%g", {1.0 / 3.0}), "0.333333");
  EXPECT_EQ(FormatText("%g", {0.000015}), "1.5e-005");
  EXPECT_EQ(FormatText("%g", {1234567.0}), "1.23457e+006");
  // 100000 has exponent 5, below the precision of 6, so it stays fixed; 1234567 has exponent 6 and
  // switches to exponent form.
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
    // Trailing zeros are dropped; 20/3 rounds its 15th significant digit up to 7.
    EXPECT_EQ(FormatText("%.15g", {value}), expected) << value;
  }
}

TEST(FormatText, IntegersPercentAndMissingValues) {
  EXPECT_EQ(FormatText("ci %d %d %d", {90.0, 270.0, 1.0}), "ci 90 270 1");
  EXPECT_EQ(FormatText("100%%", {}), "100%");
  EXPECT_EQ(FormatText("a %f b", {}), "a  b");
  // An unknown conversion takes its value and prints nothing, not the text before it.
  EXPECT_EQ(FormatText("%f %x %5d|", {1.0, 2.0, 3.0}), "1.000000      3|");
}

TEST(FormatText, IntegerConversionTruncatesWithinAndBeyondTheLongLongRange) {
  // %d truncates toward zero, so -0.5 prints as 0, not -0.
  EXPECT_EQ(FormatText("%d %d %d", {2.9, -2.9, -0.5}), "2 -2 0");
  EXPECT_EQ(FormatText("%d", {9223372036854774784.0}), "9223372036854774784");  // below 2^63
  EXPECT_EQ(FormatText("%d %d", {9223372036854775808.0, -1e20}), "9223372036854775808 -100000000000000000000");
  // 1e308 is written with all 309 integer digits instead of being clamped to the long long range.
  EXPECT_EQ(FormatText("%d", {1e308}).size(), 309u);
}

TEST(FormatText, KeepsMultibyteTextUnchanged) {
  // "h#巾　" in code page 932, with a trail byte that is an ASCII letter.
  EXPECT_EQ(FormatText("h#\x8b\xd0\x81\x40%f", {1.0}), "h#\x8b\xd0\x81\x40" "1.000000");
}

}  // namespace

TEST(FormatShortest, ShortestTextThatReadsBackAsTheSameDouble) {
  struct CCase {
    double value;
    const char* text;
  } cases[] = {
      {0.1, "0.1"}, {100.0, "100"}, {-2.5, "-2.5"}, {1e20, "1e+020"}, {4.9e-324, "5e-324"}, {0.0, "0"},
  };
  // 4.9e-324 is the smallest subnormal; "5e-324" is the shortest text that reads back as it.
  for (const CCase& c : cases) EXPECT_EQ(FormatShortest(c.value), c.text) << c.text;
  for (double value : {1.0 / 3.0, 123.456, 1e308, -7.0e-7, 6004.123456789012}) {
    // These values have long expansions, so only the round trip through ParseReal is checked.
    EXPECT_EQ(CFieldList::ParseReal(FormatShortest(value)), value) << FormatShortest(value);
  }
}
