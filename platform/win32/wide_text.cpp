#include "platform/win32/wide_text.h"

#include <windows.h>

#include <climits>

namespace platform {

namespace {
constexpr UINT kCodePage932 = 932;
}  // namespace

std::wstring WideFromCp932(const std::string& cp932) {
  if (cp932.empty() || cp932.size() > static_cast<size_t>(INT_MAX)) return std::wstring();
  const int inLength = static_cast<int>(cp932.size());
  const int outLength = MultiByteToWideChar(kCodePage932, 0, cp932.data(), inLength, nullptr, 0);
  if (outLength <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(outLength), L'\0');
  MultiByteToWideChar(kCodePage932, 0, cp932.data(), inLength, &wide[0], outLength);
  return wide;
}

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
