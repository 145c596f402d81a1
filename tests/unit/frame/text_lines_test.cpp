/*
 * Checks how ForEachLine splits text into lines: both CRLF and LF end a line, and a last line
 * without an ending is still passed on.
 */
#include "frame/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

TEST(ForEachLine, ReadsCrLfAndLfAndALastLineWithoutEnd) {
  EXPECT_EQ(LinesOf(""), std::vector<std::string>{});
  EXPECT_EQ(LinesOf("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(LinesOf("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  // Only the CR just before an LF is stripped, so "a\r\r\n" keeps one CR, and a lone CR at the
  // very end of the text is dropped.
  EXPECT_EQ(LinesOf("a\r\r\nb\r"), (std::vector<std::string>{"a\r", "b"}));
}

}  // namespace
