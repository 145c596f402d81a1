// The decimal digits of a double, worked out exactly with integers of our
// own: every value a double holds is a finite decimal, so its digits, and
// any rounding of them, follow from integer arithmetic alone. Every build
// (whatever its C and C++ libraries) gets the same digits; number_text.h
// lays them out.
#ifndef FRAME_DECIMAL_DIGITS_H_
#define FRAME_DECIMAL_DIGITS_H_

#include <string>

// A positive decimal 0.d1 d2 d3 ... × 10^exponent: `digits` holds d1 d2 ...
// ('0' to '9', d1 not '0'); an empty `digits` is the value 0.
struct CDecimalDigits {
  std::string digits;
  int exponent = 0;
};

// `magnitude` rounded to a multiple of 10^-decimals, an exact tie to the even
// multiple: the digits down to that place (none when it rounds to 0).
// REQUIRES: magnitude finite and not below 0; decimals at least 0.
CDecimalDigits DigitsToDecimals(double magnitude, int decimals);

// `magnitude` rounded to `count` significant digits, an exact tie to even:
// `count` digits.
// REQUIRES: magnitude finite and above 0; count at least 1.
CDecimalDigits SignificantDigits(double magnitude, int count);

// The fewest digits that read back as `magnitude` (rounding to nearest, ties
// to even); of several such, the one nearest to it, an exact tie to the even
// last digit.
// REQUIRES: magnitude finite and above 0.
CDecimalDigits ShortestDigits(double magnitude);

#endif  // FRAME_DECIMAL_DIGITS_H_
