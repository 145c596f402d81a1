// Cutting a text held whole into its lines, and the problem of one line that
// a reader of such a text reports.
#ifndef FRAME_TEXT_LINES_H_
#define FRAME_TEXT_LINES_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "texts/shown_text.h"

// A problem of a text: the line's number (from 1; 0 for the text as a
// whole) and what is wrong.
struct CLineProblem {
  int lineNumber = 0;
  CText what;
};

// Calls `onLine(line)` for each line of `text`, in order, without its LF or
// CR LF (a lone CR stays part of the line); the last line counts whether or
// not it ends with a line end. An empty text has no line; "a\n" has one.
template <typename LineHandler>
void ForEachLine(std::string_view text, LineHandler onLine) {
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    onLine(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

#endif  // FRAME_TEXT_LINES_H_
