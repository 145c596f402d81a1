#include "frame/ascii_text.h"

#include "encoding/cp932_text.h"

namespace {

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// How many bytes of `text` a quote shows: all of it, or for a long text as
// many whole characters as fit in kQuotedBytes.
size_t QuotedLength(std::string_view text) {
  if (text.size() <= kQuotedBytes) return text.size();
  size_t shown = 0;
  while (shown < text.size()) {
    size_t width = IsCp932LeadByte(text[shown]) && shown + 1 < text.size() ? 2 : 1;
    if (shown + width > kQuotedBytes) break;
    shown += width;
  }
  return shown;
}

}  // namespace

std::string LowerAscii(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = LowerAscii(c);
  return folded;
}

std::string UpperAscii(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = UpperAscii(c);
  return folded;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

CText QuotedValue(std::string_view cp932) {
  std::string shown(cp932.substr(0, QuotedLength(cp932)));
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  if (shown.size() < cp932.size()) return Text(TextId::kCutText, Utf8FromCp932(shown), cp932.size());
  return CText::Verbatim(Utf8FromCp932(shown));
}
