#include "frame/decimal_digits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// The digits and exponent of to_chars' scientific text of `value`
// (d.ddd...e±x), as CDecimalDigits holds them (0.dddd × 10^(x + 1)).
CDecimalDigits LibraryDigits(double value, int precision = -1) {
  char buffer[1200];
  std::to_chars_result result =
      precision < 0 ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific)
                    : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision);
  const std::string text(buffer, result.ptr);
  const size_t e = text.find('e');
  CDecimalDigits decimal;
  for (size_t i = 0; i < e; ++i) {
    if (text[i] != '.') decimal.digits += text[i];
  }
  decimal.exponent = std::stoi(text.substr(e + 1)) + 1;
  return decimal;
}

// The largest numbers the digit generation holds come from the ends of the
// doubles' range: the smallest subnormal (scaled by 2^1075 and 10^324) and
// the largest double (309 whole digits), taken to 330 decimals and to every
// significant digit they have. Each must come out whole, within the fixed
// room of the integers (which stops the program where it is exceeded).
TEST(DecimalDigits, TheExtremesOfTheRangeFitAndComeOutExact) {
  const double kExtremes[] = {std::ldexp(1.0, -1074),
                              std::numeric_limits<double>::denorm_min() * 3,
                              std::numeric_limits<double>::min(),
                              std::nextafter(std::ldexp(1.0, -1022), 0.0),
                              std::numeric_limits<double>::max(),
                              std::ldexp(1.0, 1023),
                              0x1p53,
                              0x1p53 + 2};
  for (double value : kExtremes) {
    // 751 significant digits: every digit of 2^-1074 (and of the largest
    // double, 309 of them, then zeros).
    const CDecimalDigits all = LibraryDigits(value, 750);
    const CDecimalDigits significant = SignificantDigits(value, 751);
    EXPECT_EQ(significant.digits, all.digits) << value;
    EXPECT_EQ(significant.exponent, all.exponent) << value;

    const CDecimalDigits shortest = LibraryDigits(value);
    EXPECT_EQ(ShortestDigits(value).digits, shortest.digits) << value;
    EXPECT_EQ(ShortestDigits(value).exponent, shortest.exponent) << value;

    // To 330 decimals: as many significant digits as reach that place
    // (every one of them for the whole numbers, zeros after them implied).
    const CDecimalDigits fixed = DigitsToDecimals(value, 330);
    const CDecimalDigits expected = LibraryDigits(value, all.exponent + 330 - 1);
    std::string got = fixed.digits;
    std::string want = expected.digits;
    while (!want.empty() && want.back() == '0') want.pop_back();
    while (!got.empty() && got.back() == '0') got.pop_back();
    EXPECT_EQ(got, want) << value;
    EXPECT_EQ(fixed.exponent, expected.exponent) << value;
  }
}

}  // namespace
