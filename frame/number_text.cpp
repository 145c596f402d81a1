#include "frame/number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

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

std::string Pad(std::string text, int width, bool leftAlign) {
  if (static_cast<int>(text.size()) >= width) return text;
  std::string padding(static_cast<size_t>(width) - text.size(), ' ');
  return leftAlign ? text + padding : padding + text;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
  return ToChars(value, std::chars_format::fixed, decimals);
}

std::string FormatGeneral(double value, int precision) {
  if (precision == 0) precision = 1;
  return WidenExponent(ToChars(value, std::chars_format::general, precision));
}

std::string FormatText(const char* format, std::initializer_list<double> values) {
  std::string out;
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
    std::string text;
    switch (*p) {
      case 'f': text = FormatFixed(value, precision < 0 ? 6 : precision); break;
      case 'g': text = FormatGeneral(value, precision < 0 ? 6 : precision); break;
      case 'd': text = FormatInteger(value); break;
      default: break;
    }
    out += Pad(text, width, leftAlign);
  }
  return out;
}
