#include "frame/number_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(FormatText, FixedPoint) {
  EXPECT_EQ(FormatText("%f %f\n", {1.5, -2.0}), "1.500000 -2.000000\n");
  // Rounded from the exact binary value, exact ties to even.
  EXPECT_EQ(FormatText("%f", {0.0000005}), "0.000000");
  EXPECT_EQ(FormatText("%f", {0.0000025}), "0.000003");
  EXPECT_EQ(FormatText("%.0f %.0f %.1f", {0.5, 1.5, 0.25}), "0 2 0.2");
  EXPECT_EQ(FormatText("%f", {1e20}), "100000000000000000000.000000");
  EXPECT_EQ(FormatText("%f", {-0.0}), "-0.000000");
}

TEST(FormatText, LeftAlignedPointMarkPadsToFifteen) {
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
  EXPECT_EQ(FormatText("a %f b", {}), "a  b");
}

TEST(FormatText, IntegerConversionTruncatesWithinAndBeyondTheLongLongRange) {
  EXPECT_EQ(FormatText("%d %d %d", {2.9, -2.9, -0.5}), "2 -2 0");
  EXPECT_EQ(FormatText("%d", {9223372036854774784.0}), "9223372036854774784");  // below 2^63
  EXPECT_EQ(FormatText("%d %d", {9223372036854775808.0, -1e20}), "9223372036854775808 -100000000000000000000");
  EXPECT_EQ(FormatText("%d", {1e308}).size(), 309u);
}

TEST(FormatText, KeepsMultibyteTextUnchanged) {
  // "h#巾　" in code page 932, with a trail byte that is an ASCII letter.
  EXPECT_EQ(FormatText("h#\x8b\xd0\x81\x40%f", {1.0}), "h#\x8b\xd0\x81\x40" "1.000000");
}

}  // namespace
