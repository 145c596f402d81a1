// The exact number writer against an exact reference, the C++ library's
// to_chars (exact digits and rounding, ties to even), on doubles a fuzzer
// makes from their bits: the fixed and general forms digit for digit, and
// the shortest form the fewest digits that read back as the same double.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frame/number_text.h"
#include "tests/fuzz/broken_promise.h"

namespace {

// to_chars' text of `value`, the exponent written with at least three
// digits as the files write it.
std::string LibraryText(double value, std::chars_format format, int precision = -1) {
  char buffer[1400];
  std::to_chars_result result = precision < 0 ? std::to_chars(buffer, buffer + sizeof buffer, value, format)
                                              : std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  std::string text(buffer, result.ptr);
  const size_t e = text.find('e');
  if (e != std::string::npos && text.size() - (e + 2) < 3) text.insert(e + 2, 3 - (text.size() - (e + 2)), '0');
  return text;
}

size_t SignificantDigits(const std::string& text) {
  size_t count = 0;
  bool leading = true;
  for (char c : text) {
    if (c == 'e') break;
    if (c < '0' || c > '9') continue;
    if (c != '0') leading = false;
    if (!leading) ++count;
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < sizeof(double)) return 0;
  double value = 0.0;
  std::memcpy(&value, data, sizeof value);
  if (!std::isfinite(value)) return 0;
  // Decimals as the result files use them (a few), and far beyond them.
  const int decimals = size > 8 ? data[8] % 64 + (data[8] >= 192 ? 280 : 0) : 6;
  const int precision = size > 9 ? data[9] % 40 + 1 : 15;

  if (FormatFixed(value, decimals) != LibraryText(value, std::chars_format::fixed, decimals)) {
    BrokenPromise("FormatFixed gives the exactly rounded digits");
  }
  if (FormatGeneral(value, precision) != LibraryText(value, std::chars_format::general, precision)) {
    BrokenPromise("FormatGeneral gives the exactly rounded digits");
  }
  const std::string shortest = FormatShortest(value);
  if (std::strtod(shortest.c_str(), nullptr) != value ||
      std::signbit(std::strtod(shortest.c_str(), nullptr)) != std::signbit(value)) {
    BrokenPromise("FormatShortest reads back as the same double");
  }
  if (value != 0.0 &&
      SignificantDigits(shortest) != SignificantDigits(LibraryText(value, std::chars_format::general))) {
    BrokenPromise("FormatShortest has the fewest digits that read back");
  }
  return 0;
}
