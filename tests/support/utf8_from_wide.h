// Wide (UTF-16) text from Windows as UTF-8, for the test programs under
// tests/windows/ that record or print what a command line, a window or a
// console holds. Windows only.
#ifndef TESTS_SUPPORT_UTF8_FROM_WIDE_H_
#define TESTS_SUPPORT_UTF8_FROM_WIDE_H_

#include <windows.h>

#include <string>

// The UTF-8 form of `wide`; an empty text, or one Windows cannot convert,
// gives an empty result.
inline std::string Utf8FromWide(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return std::string();
  std::string utf8(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, &utf8[0], length, nullptr, nullptr);
  return utf8;
}

#endif  // TESTS_SUPPORT_UTF8_FROM_WIDE_H_
