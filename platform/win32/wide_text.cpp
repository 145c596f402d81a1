#include "platform/win32/wide_text.h"

#include <windows.h>

#include <climits>

namespace platform {

namespace {

constexpr UINT kCodePage932 = 932;
constexpr wchar_t kReplacementCharacter = L'\xFFFD';

// `text` in code page `codePage` to UTF-16 by one measuring and one
// converting call. False, with `wide` unspecified, when the system refuses
// it (with MB_ERR_INVALID_CHARS among `flags`: a byte sequence that is not
// of the code page).
bool ConvertToWide(UINT codePage, DWORD flags, const std::string& text, std::wstring& wide) {
  wide.clear();
  if (text.empty()) return true;
  if (text.size() > static_cast<size_t>(INT_MAX)) return false;
  const int inLength = static_cast<int>(text.size());
  const int outLength = MultiByteToWideChar(codePage, flags, text.data(), inLength, nullptr, 0);
  if (outLength <= 0) return false;
  wide.resize(static_cast<size_t>(outLength));
  return MultiByteToWideChar(codePage, flags, text.data(), inLength, &wide[0], outLength) == outLength;
}

// `wide` to code page `codePage` by one measuring and one converting call;
// `defaultChar` stands for what the code page cannot hold (nullptr for
// UTF-8, which holds everything). Empty text when the system refuses it.
std::string ConvertFromWide(UINT codePage, DWORD flags, const char* defaultChar, const std::wstring& wide) {
  if (wide.empty() || wide.size() > static_cast<size_t>(INT_MAX)) return std::string();
  const int inLength = static_cast<int>(wide.size());
  const int outLength = WideCharToMultiByte(codePage, flags, wide.data(), inLength, nullptr, 0, defaultChar, nullptr);
  if (outLength <= 0) return std::string();
  std::string text(static_cast<size_t>(outLength), '\0');
  WideCharToMultiByte(codePage, flags, wide.data(), inLength, &text[0], outLength, defaultChar, nullptr);
  return text;
}

// The length in bytes of the code page 932 character at `text[at]`: 2 for a
// lead byte with a byte after it, else 1.
size_t Cp932CharacterLength(const std::string& text, size_t at) {
  const bool lead = IsDBCSLeadByteEx(kCodePage932, static_cast<BYTE>(text[at])) != 0;
  return lead && at + 1 < text.size() ? 2 : 1;
}

}  // namespace

std::wstring WideFromCp932(const std::string& cp932) {
  std::wstring wide;
  if (ConvertToWide(kCodePage932, MB_ERR_INVALID_CHARS, cp932, wide)) return wide;
  // Some bytes are no code page 932: character by character, each byte that
  // begins no character becoming U+FFFD, as on the other systems.
  wide.clear();
  std::wstring one;
  for (size_t at = 0; at < cp932.size();) {
    const size_t length = Cp932CharacterLength(cp932, at);
    if (ConvertToWide(kCodePage932, MB_ERR_INVALID_CHARS, cp932.substr(at, length), one)) {
      wide += one;
      at += length;
    } else {
      wide += kReplacementCharacter;
      ++at;
    }
  }
  return wide;
}

std::wstring WideFromUtf8(const std::string& utf8) {
  // Without MB_ERR_INVALID_CHARS, bytes that are no UTF-8 become U+FFFD.
  std::wstring wide;
  ConvertToWide(CP_UTF8, 0, utf8, wide);
  return wide;
}

std::string Cp932FromWide(const std::wstring& wide) {
  return ConvertFromWide(kCodePage932, WC_NO_BEST_FIT_CHARS, "?", wide);
}

}  // namespace platform
