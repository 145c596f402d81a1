// Numbers as text, formatted by our own code so that every build writes the
// same bytes for the same value, whatever C runtime it links. The forms follow
// printf's, with the exponent always written with at least three digits
// (1.5e-005), the form the tools have always written.
#ifndef FRAME_NUMBER_TEXT_H_
#define FRAME_NUMBER_TEXT_H_

#include <initializer_list>
#include <string>

// printf "%.<decimals>f".
std::string FormatFixed(double value, int decimals);

// printf "%.<precision>g": at most `precision` significant digits, trailing
// zeros and a trailing point removed, exponent form below 1e-4 or from
// 10^precision on.
std::string FormatGeneral(double value, int precision);

// The shortest decimal text that reads back as exactly `value` (fixed from
// 1e-4 to below 1e6, else with an exponent as printf writes it: 1e+020);
// "inf", "-inf", "nan" or "-nan" for a value that is not finite. For files
// other programs read back (DXF), where the number must be the same double,
// not a rounded one.
std::string FormatShortest(double value);

// A printf-style format with the conversions the result files use: %f, %g
// and %d (the value truncated to an integer), each with an optional '-' flag,
// width and precision, and %% for a percent sign. `values` are taken in
// order; a conversion without a value prints nothing.
std::string FormatText(const char* format, std::initializer_list<double> values);

#endif  // FRAME_NUMBER_TEXT_H_
