// The line a tool's message becomes on standard error, written alike by both
// halves: CadPreview shows it as the tool's own word, on every system.
#ifndef PLATFORM_MESSAGE_LINE_H_
#define PLATFORM_MESSAGE_LINE_H_

#include <string>

#include "encoding/cp932_text.h"

namespace platform {

// "caption: text" in UTF-8 with a line end; `caption` is ASCII (a program's
// name), `text` code page 932.
inline std::string MessageLine(const std::string& caption, const std::string& text) {
  return caption + ": " + Utf8FromCp932(text) + "\n";
}

}  // namespace platform

#endif  // PLATFORM_MESSAGE_LINE_H_
