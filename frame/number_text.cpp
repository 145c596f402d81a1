#include "frame/number_text.h"

#include <cmath>
#include <cstdint>

#include "frame/decimal_digits.h"
#include "frame/double_double.h"

namespace {

// "inf", "-inf", "nan" or "-nan", as the C++ library writes them.
std::string NonFiniteText(double value) {
  const char* name = std::isnan(value) ? "nan" : "inf";
  return std::signbit(value) ? std::string("-") + name : std::string(name);
}

std::string SignOf(double value) { return std::signbit(value) ? "-" : ""; }

// Whether `whole + fraction + lo` rounds up to whole + 1 (fraction in [0, 1),
// a multiple of the spacing of doubles there, |lo| at most half of it):
// above the half, or exactly on it and `whole` odd.
bool RoundsUp(std::uint64_t whole, double fraction, double lo) {
  if (fraction != 0.5) return fraction > 0.5;
  if (lo != 0.0) return lo > 0.0;
  return whole % 2 != 0;
}

// `magnitude` times 10^decimals rounded to a whole number, an exact tie to
// even, much faster than the general conversion: the product, split exactly
// into hi + lo, is rounded from its parts. False where that would not be
// exact (decimals beyond 19, a product from 2^63 on, infinities and NaN).
bool ScaledUnits(double magnitude, int decimals, std::uint64_t& units) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                       1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
  if (decimals < 0 || decimals > 19) return false;
  dd::CDoubleDouble scaled = dd::TwoProduct(magnitude, kPowers[decimals]);
  if (!(scaled.hi < 0x1p63)) return false;
  units = 0;
  // Below a quarter, the exact product is below a half (and its rounding error
  // could be lost to underflow): it rounds to 0.
  if (scaled.hi < 0.25) return true;
  double fraction = 0.0;
  double lo = scaled.lo;
  if (scaled.hi < 0x1p52) {
    double whole = std::floor(scaled.hi);
    units = static_cast<std::uint64_t>(whole);
    fraction = scaled.hi - whole;
  } else {
    // hi is a whole number: lo holds the fraction, and maybe whole units.
    double loWhole = std::floor(lo);
    units = static_cast<std::uint64_t>(scaled.hi) + static_cast<std::uint64_t>(static_cast<std::int64_t>(loWhole));
    fraction = lo - loWhole;
    lo = 0.0;
  }
  if (RoundsUp(units, fraction, lo)) ++units;
  return true;
}

// The digits of `units` with a point before the last `decimals` of them,
// after a minus sign when `negative`.
std::string UnitsText(std::uint64_t units, int decimals, bool negative) {
  char buffer[48];  // sign, 20 integer digits, point, 19 decimals
  char* end = buffer + sizeof buffer;
  char* p = end;
  for (int i = 0; i < decimals; ++i, units /= 10) *--p = static_cast<char>('0' + units % 10);
  if (decimals > 0) *--p = '.';
  do {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
  } while (units != 0);
  if (negative) *--p = '-';
  return std::string(p, end);
}

// The text of `magnitude` to `decimals` places where its product with
// 10^decimals is too large for ScaledUnits but the value is below 2^53: its
// whole part and its fraction (both exact doubles) are taken apart, and the
// fraction alone is scaled and rounded (the whole part times 10^decimals is a
// whole number, even as decimals > 0, so that the tie goes the same way).
// False where that does not serve (no decimals, a whole value from 2^53 on, a
// fraction that ScaledUnits cannot scale).
bool FixedTextByParts(double magnitude, int decimals, bool negative, std::string& text) {
  if (decimals < 1 || !(magnitude < 0x1p53)) return false;
  const double whole = std::floor(magnitude);
  std::uint64_t units = 0;
  if (!ScaledUnits(magnitude - whole, decimals, units)) return false;
  std::uint64_t wholeUnits = static_cast<std::uint64_t>(whole);
  std::uint64_t unitsPerWhole = 1;
  for (int i = 0; i < decimals; ++i) unitsPerWhole *= 10;
  if (units == unitsPerWhole) {  // the fraction rounded up to a whole one
    ++wholeUnits;
    units = 0;
  }
  text = UnitsText(wholeUnits, 0, negative);
  std::string fraction = UnitsText(units, 0, false);
  text += '.';
  text.append(static_cast<size_t>(decimals) - fraction.size(), '0');
  text += fraction;
  return true;
}

// Digit `i` of 0.digits (0 is the first after the point); '0' beyond them.
char DigitAt(const CDecimalDigits& decimal, int i) {
  return i >= 0 && i < static_cast<int>(decimal.digits.size()) ? decimal.digits[static_cast<size_t>(i)] : '0';
}

// `decimal` written with `decimals` digits after the point (none: no point).
std::string FixedText(const CDecimalDigits& decimal, int decimals) {
  std::string text;
  if (decimal.exponent <= 0) text = "0";
  for (int i = 0; i < decimal.exponent; ++i) text += DigitAt(decimal, i);
  if (decimals > 0) text += '.';
  for (int i = 0; i < decimals; ++i) text += DigitAt(decimal, decimal.exponent + i);
  return text;
}

// The forms of printf's %g for `decimal` (its trailing zeros removed):
// fixed where its exponent as d.ddd lies from -4 to below `fixedBelow`, else
// d.ddde+XXX with at least three exponent digits.
std::string GeneralText(CDecimalDigits decimal, int fixedBelow) {
  while (!decimal.digits.empty() && decimal.digits.back() == '0') decimal.digits.pop_back();
  const int exponent = decimal.exponent - 1;
  const int count = static_cast<int>(decimal.digits.size());
  if (exponent >= -4 && exponent < fixedBelow) {
    return FixedText(decimal, count > decimal.exponent ? count - decimal.exponent : 0);
  }
  std::string text(1, decimal.digits[0]);
  if (count > 1) text += "." + decimal.digits.substr(1);
  text += exponent < 0 ? "e-" : "e+";
  std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  text.append(digits.size() < 3 ? 3 - digits.size() : 0, '0');
  return text + digits;
}

// SignificantDigits by the scaled fast path, where it serves: the place of
// the first digit is guessed from the binary exponent, then moved until the
// rounded units have `count` digits. False where it does not serve.
bool SignificantDigitsByScaling(double magnitude, int count, CDecimalDigits& decimal) {
  static constexpr std::uint64_t kLimit = 1000000000000000000u;  // 10^18
  if (count > 18) return false;
  std::uint64_t low = 1;
  for (int i = 1; i < count; ++i) low *= 10;
  const std::uint64_t high = count == 18 ? kLimit : low * 10;
  int twoExponent = 0;
  std::frexp(magnitude, &twoExponent);
  int exponent = static_cast<int>(std::floor((twoExponent - 1) * 0.30102999566398120));  // of d.ddd, maybe 1 off
  for (int tries = 0; tries < 3; ++tries) {
    std::uint64_t units = 0;
    if (!ScaledUnits(magnitude, count - 1 - exponent, units)) return false;
    if (units >= high) {
      ++exponent;
    } else if (units < low) {
      --exponent;
    } else {
      decimal.digits = std::to_string(units);
      decimal.exponent = exponent + 1;
      return true;
    }
  }
  return false;
}

// printf's %d of the value truncated. From 2^63 on a value is an integer
// already and does not fit a long long: its digits are written as they are.
std::string FormatInteger(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  constexpr double kLongLongLimit = 9223372036854775808.0;  // 2^63
  if (std::fabs(value) >= kLongLongLimit) return FormatFixed(value, 0);
  return std::to_string(static_cast<long long>(value));
}

// Appends `text` to `out`, padded with blanks to `width` on the left, or on
// the right when `leftAlign`.
void AppendPadded(std::string& out, const std::string& text, int width, bool leftAlign) {
  size_t padding = static_cast<int>(text.size()) < width ? static_cast<size_t>(width) - text.size() : 0;
  if (!leftAlign) out.append(padding, ' ');
  out += text;
  if (leftAlign) out.append(padding, ' ');
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  std::uint64_t units = 0;
  if (ScaledUnits(std::fabs(value), decimals, units)) return UnitsText(units, decimals, std::signbit(value));
  std::string text;
  if (FixedTextByParts(std::fabs(value), decimals, std::signbit(value), text)) return text;
  return SignOf(value) + FixedText(DigitsToDecimals(std::fabs(value), decimals), decimals);
}

std::string FormatGeneral(double value, int precision) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0.0) return SignOf(value) + "0";
  if (precision == 0) precision = 1;
  CDecimalDigits decimal;
  if (!SignificantDigitsByScaling(std::fabs(value), precision, decimal)) {
    decimal = SignificantDigits(std::fabs(value), precision);
  }
  return SignOf(value) + GeneralText(decimal, precision);
}

std::string FormatShortest(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0.0) return SignOf(value) + "0";
  // The C++ library's choice for its shortest general form: fixed from 1e-4
  // to below 1e6, as printf's %g with its default precision.
  return SignOf(value) + GeneralText(ShortestDigits(std::fabs(value)), 6);
}

std::string FormatText(const char* format, std::initializer_list<double> values) {
  std::string out;
  std::string text;  // one number's text, its room used again for the next
  const double* next = values.begin();
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') {
      out.push_back(*p);
      continue;
    }
    ++p;
    if (*p == '%') {
      out.push_back('%');
      continue;
    }
    bool leftAlign = false;
    for (; *p == '-'; ++p) leftAlign = true;
    int width = 0;
    for (; *p >= '0' && *p <= '9'; ++p) width = width * 10 + (*p - '0');
    int precision = -1;
    if (*p == '.') {
      precision = 0;
      for (++p; *p >= '0' && *p <= '9'; ++p) precision = precision * 10 + (*p - '0');
    }
    if (*p == '\0') break;
    if (next == values.end()) continue;
    double value = *next++;
    switch (*p) {
      case 'f':
        text = FormatFixed(value, precision < 0 ? 6 : precision);
        break;
      case 'g':
        text = FormatGeneral(value, precision < 0 ? 6 : precision);
        break;
      case 'd':
        text = FormatInteger(value);
        break;
      default:
        text.clear();
        break;  // a conversion the files do not use prints nothing
    }
    AppendPadded(out, text, width, leftAlign);
  }
  return out;
}
