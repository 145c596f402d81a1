// The field list and the number reading and writing on bytes a fuzzer makes:
// the first line is the separator, the rest the line to cut. Every field is
// read as a number and written back in each form the result files use.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "frame/field_list.h"
#include "frame/number_text.h"
#include "tests/fuzz/broken_promise.h"

namespace {

// The promise, after the text that broke it.
[[noreturn]] void Broken(const char* promise, const std::string& text) {
  std::fprintf(stderr, "on the text: %s\n", text.c_str());
  BrokenPromise(promise);
}

// Written with 15 significant digits and read back, a finite value comes
// back to within the rounding of the 15th digit.
void CheckReadBack(double value) {
  std::string text = FormatGeneral(value, 15);
  if (!std::isfinite(value) || std::fabs(value) < 1e-300) return;
  double back = CFieldList::ParseReal(text);
  if (!(std::fabs(back - value) <= std::fabs(value) * 1e-14)) Broken("the form %.15g reads back", text);
}

void CheckFormats(double value) {
  static const char* const kFormats[] = {"%f", "%d", "%-15.11f", "%.15g", "%g", "%10.3f %%"};
  for (const char* format : kFormats) {
    std::string text = FormatText(format, {value});
    if (std::isfinite(value) && (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos)) {
      Broken("a finite value is written as a number", text);
    }
  }
}

void CheckField(const std::string& field) {
  double value = CFieldList::ParseReal(field);
  if (std::isnan(value)) Broken("ParseReal gives a number", field);
  double orMarker = CFieldList::ParseRealOrMarker(field);
  if (std::isnan(orMarker)) Broken("ParseRealOrMarker gives a number", field);
  if (value != 0.0 && orMarker != value) Broken("ParseRealOrMarker keeps a value other than 0", field);
  CFieldList::ParseCode(field);
  CheckReadBack(value);
  CheckFormats(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t lineEnd = input.find('\n');
  std::string separator = input.substr(0, lineEnd);
  std::string line = lineEnd == std::string::npos ? std::string() : input.substr(lineEnd + 1);
  CFieldList fields;
  int last = fields.SplitFields(line, separator);
  if (last < 0 || last > CFieldList::kFieldCount) Broken("SplitFields gives 0 to 20", line);
  for (int i = -1; i <= CFieldList::kFieldCount; ++i) {
    CheckField(fields[i]);
    CheckField(TextFrom(fields[i], 1));
  }
  return 0;
}
