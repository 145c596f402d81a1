// The page module's entry point (preview/page_entry.cpp, built natively
// here) on requests a fuzzer makes: any function name and any list of
// strings gets an answer, a list of strings read to its end, and never an
// abort. Most inputs name one of the module's functions, so that the
// fuzzer reaches past the name; the rest are bytes as they come.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/broken_promise.h"

extern "C" const char* PageCall(const unsigned char* request, size_t size);
extern "C" size_t PageAnswerSize();

namespace {

const char* const kFunctions[] = {"draw", "dxfOfRun",  "readSelection", "writeSelection", "readDxf",
                                  "menu", "writeMenu", "checkValue",    "cp932",          "none"};

void AddString(std::string& request, const std::string& text) {
  const uint32_t length = static_cast<uint32_t>(text.size());
  for (int shift = 0; shift < 32; shift += 8) request.push_back(static_cast<char>(length >> shift & 0xFF));
  request += text;
}

// Whether `answer` is whole: length-prefixed strings to its last byte.
bool WellFormed(const char* answer, size_t size) {
  size_t at = 0;
  while (at + 4 <= size) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(answer) + at;
    const size_t length = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | size_t{bytes[3]} << 24;
    at += 4;
    if (length > size - at) return false;
    at += length;
  }
  return at == size;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  std::string request;
  if (input.ConsumeBool()) {
    AddString(request, kFunctions[input.ConsumeIntegralInRange<size_t>(0, std::size(kFunctions) - 1)]);
    // Short strings mostly, as the page passes numbers and flags, with the
    // odd long one (a file's bytes).
    while (input.remaining_bytes() > 0) AddString(request, input.ConsumeRandomLengthString(400));
  } else {
    request = input.ConsumeRemainingBytesAsString();
  }
  const char* answer = PageCall(reinterpret_cast<const unsigned char*>(request.data()), request.size());
  if (!WellFormed(answer, PageAnswerSize())) BrokenPromise("the answer is a list of strings read to its end");
  return 0;
}
