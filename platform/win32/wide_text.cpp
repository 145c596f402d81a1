#include "platform/win32/wide_text.h"

#include <windows.h>

#include <climits>

namespace platform {

namespace {
constexpr UINT kCodePage932 = 932;

// Without MB_ERR_INVALID_CHARS, a byte sequence that is not valid in the
// code page becomes the replacement character instead of failing the whole.
std::wstring WideFromCodePage(UINT codePage, const std::string& text) {
  if (text.empty() || text.size() > static_cast<size_t>(INT_MAX)) return std::wstring();
  const int inLength = static_cast<int>(text.size());
  const int outLength = MultiByteToWideChar(codePage, 0, text.data(), inLength, nullptr, 0);
  if (outLength <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(outLength), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), inLength, &wide[0], outLength);
  return wide;
}

}  // namespace

std::wstring WideFromCp932(const std::string& cp932) { return WideFromCodePage(kCodePage932, cp932); }

std::wstring WideFromUtf8(const std::string& utf8) { return WideFromCodePage(CP_UTF8, utf8); }

std::string Cp932FromWide(const std::wstring& wide) {
  if (wide.empty() || wide.size() > static_cast<size_t>(INT_MAX)) return std::string();
  const int inLength = static_cast<int>(wide.size());
  const int outLength =
      WideCharToMultiByte(kCodePage932, WC_NO_BEST_FIT_CHARS, wide.data(), inLength, nullptr, 0, "?", nullptr);
  if (outLength <= 0) return std::string();
  std::string cp932(static_cast<size_t>(outLength), '\0');
  WideCharToMultiByte(kCodePage932, WC_NO_BEST_FIT_CHARS, wide.data(), inLength, &cp932[0], outLength, "?",
                      nullptr);
  return cp932;
}

}  // namespace platform
