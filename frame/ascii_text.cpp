#include "frame/ascii_text.h"

#include <string>

#include "encoding/cp932_text.h"

namespace {

// How many bytes of `text` a quote shows: all of it, or for a long text as
// many whole characters as fit in kQuotedBytes.
size_t QuotedLength(std::string_view text) {
  if (text.size() <= kQuotedBytes) return text.size();
  size_t shown = 0;
  while (shown < text.size()) {
    const size_t width = Cp932CharacterLength(text, shown);
    if (shown + width > kQuotedBytes) break;
    shown += width;
  }
  return shown;
}

}  // namespace

CText QuotedValue(std::string_view cp932) {
  std::string shown(cp932.substr(0, QuotedLength(cp932)));
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  if (shown.size() < cp932.size()) return Text(TextId::kCutText, Utf8FromCp932(shown), cp932.size());
  return CText::Verbatim(Utf8FromCp932(shown));
}
