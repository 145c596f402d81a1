#include "frame/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "frame/double_double.h"

namespace {

// Widens a printf exponent such as "e-05" to at least three digits ("e-005").
std::string WidenExponent(std::string text) {
  size_t e = text.find('e');
  if (e == std::string::npos) return text;
  size_t digits = e + 2;  // past the sign, which to_chars always writes
  size_t count = text.size() - digits;
  if (count < 3) text.insert(digits, 3 - count, '0');
  return text;
}

std::string ToChars(double value, std::chars_format format, int precision) {
  // Enough for the 309 integer digits of the largest double and any precision
  // the tools use.
  char buffer[400];
  std::to_chars_result result =
      std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  if (result.ec != std::errc()) return std::string();
  return std::string(buffer, result.ptr);
}

// From 2^63 on a value is an integer already and does not fit a long long:
// its digits are written as they are.
std::string FormatInteger(double value) {
  if (!std::isfinite(value)) return ToChars(value, std::chars_format::general, 6);
  constexpr double kLongLongLimit = 9223372036854775808.0;  // 2^63
  if (std::fabs(value) >= kLongLongLimit) return ToChars(value, std::chars_format::fixed, 0);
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

// Whether printf would round `whole + fraction + lo` (fraction in [0, 1),
// a multiple of the spacing of doubles there, |lo| at most half of it) up to
// whole + 1: above the half, or exactly on it and `whole` odd.
bool RoundsUp(double whole, double fraction, double lo) {
  if (fraction != 0.5) return fraction > 0.5;
  if (lo != 0.0) return lo > 0.0;
  return std::fmod(whole, 2.0) != 0.0;
}

// printf "%.<decimals>f" for the usual values, much faster than the general
// conversion: the magnitude times 10^decimals, split exactly into hi + lo, is
// rounded to an integer whose digits are the text. False, and nothing
// written, where that would not be exact (decimals beyond 9, a magnitude from
// 2^52 / 10^decimals on, infinities and NaN).
bool FormatFixedByScaling(double value, int decimals, std::string& text) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  if (decimals < 0 || decimals > 9 || !std::isfinite(value)) return false;
  dd::CDoubleDouble scaled = dd::TwoProduct(std::fabs(value), kPowers[decimals]);
  if (!(scaled.hi < 0x1p52)) return false;
  std::uint64_t units = 0;
  // Below a quarter, the exact product is below a half (and its rounding error
  // could be lost to underflow): it rounds to 0.
  if (scaled.hi >= 0.25) {
    double whole = std::floor(scaled.hi);
    units = static_cast<std::uint64_t>(whole) + (RoundsUp(whole, scaled.hi - whole, scaled.lo) ? 1 : 0);
  }
  char buffer[32];  // sign, 16 integer digits, point, 9 decimals
  char* end = buffer + sizeof buffer;
  char* p = end;
  for (int i = 0; i < decimals; ++i, units /= 10) *--p = static_cast<char>('0' + units % 10);
  if (decimals > 0) *--p = '.';
  do {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
  } while (units != 0);
  if (std::signbit(value)) *--p = '-';
  text.assign(p, end);
  return true;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
  std::string text;
  if (FormatFixedByScaling(value, decimals, text)) return text;
  return ToChars(value, std::chars_format::fixed, decimals);
}

std::string FormatGeneral(double value, int precision) {
  if (precision == 0) precision = 1;
  return WidenExponent(ToChars(value, std::chars_format::general, precision));
}

std::string FormatShortest(double value) {
  char buffer[64];  // the longest shortest form is 24 characters
  std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
  if (result.ec != std::errc()) return std::string();
  return WidenExponent(std::string(buffer, result.ptr));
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
      case 'f': text = FormatFixed(value, precision < 0 ? 6 : precision); break;
      case 'g': text = FormatGeneral(value, precision < 0 ? 6 : precision); break;
      case 'd': text = FormatInteger(value); break;
      default: text.clear(); break;  // a conversion the files do not use prints nothing
    }
    AppendPadded(out, text, width, leftAlign);
  }
  return out;
}
