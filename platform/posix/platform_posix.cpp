#include "platform/platform.h"

#include <iconv.h>

#include <cstdio>
#include <string>

namespace platform {
namespace {

// An iconv conversion descriptor, closed when its owner ends.
class CConverter {
 public:
  CConverter(const char* to, const char* from) : m_handle(iconv_open(to, from)) {}
  ~CConverter() {
    if (IsOpen()) iconv_close(m_handle);
  }
  CConverter(const CConverter&) = delete;
  CConverter& operator=(const CConverter&) = delete;

  bool IsOpen() const { return m_handle != reinterpret_cast<iconv_t>(-1); }
  iconv_t Handle() const { return m_handle; }

 private:
  iconv_t m_handle;
};

// Converts code page 932 bytes to UTF-8; a byte sequence that does not convert
// is passed through as it is, so a message is never lost.
std::string Cp932ToUtf8(const std::string& text) {
  CConverter converter("UTF-8", "CP932");
  if (!converter.IsOpen()) return text;
  std::string out;
  char buffer[256];
  std::string in = text;
  char* inPtr = in.data();
  size_t inLeft = in.size();
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t done = iconv(converter.Handle(), &inPtr, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    if (done == static_cast<size_t>(-1) && outPtr == buffer) {
      out.push_back(*inPtr);  // an unconvertible byte: keep it and go on
      ++inPtr;
      --inLeft;
    }
  }
  return out;
}

}  // namespace

void ShowMessageBox(const std::string& caption, const std::string& text, MessageIcon) {
  std::string line = caption + ": " + Cp932ToUtf8(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace platform
