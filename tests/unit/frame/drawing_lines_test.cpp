#include "frame/drawing_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "tests/support/english_text.h"

namespace {

// The problem of an unread line, or "" when it was read.
template <typename Line>
std::string ProblemOf(const Line& line) {
  const CUnreadLine* unread = std::get_if<CUnreadLine>(&line);
  return unread ? English(unread->problem) : "";
}

// The turning angle is added to both angles; the arc runs counter-clockwise
// from the start to the end, across 0 where the end is the smaller.
TEST(ReadResultLine, ArcAngles) {
  struct CCase {
    const char* line;
    double start;
    double sweep;
  } cases[] = {
      {"ci 0 0 1 350 10 1 0", 350.0, 20.0},
      {"ci 0 0 1 10 350 1 0", 10.0, 340.0},
      {"ci 0 0 1 0 90 1 -30", 330.0, 90.0},
      {"ci 0 0 1 90 270 1 -135.5", 314.5, 180.0},
      {"ci 0 0 1 0 360 1 0", 0.0, 360.0},
      {"ci 0 0 1 -90 90 1 720", 270.0, 180.0},
      {"ci 0 0 1 30 30", 30.0, 0.0},
      {"ci 0 0 1 0 90 1", 0.0, 90.0},
      {"ci 0 0 1", 0.0, 360.0},
  };
  for (const CCase& c : cases) {
    CResultLine line = ReadResultLine(c.line);
    const CArc* arc = std::get_if<CArc>(&line);
    ASSERT_NE(arc, nullptr) << c.line << ": " << ProblemOf(line);
    EXPECT_DOUBLE_EQ(arc->startDegrees, c.start) << c.line;
    EXPECT_DOUBLE_EQ(arc->sweepDegrees, c.sweep) << c.line;
  }
}

// However large, a number a double holds is read: whether a figure can be
// drawn is for the picture to say.
TEST(ReadResultLine, EveryFiniteNumberIsRead) {
  CResultLine line = ReadResultLine("2121490289030983936.000000 1e300 -1.7e308 0");
  ASSERT_TRUE(std::holds_alternative<CSegment>(line)) << ProblemOf(line);
  EXPECT_EQ(std::get<CSegment>(line).from.x, 2121490289030983936.0);
  EXPECT_EQ(std::get<CSegment>(line).to.x, -1.7e308);
}

// One rule for each kind, whichever file the line is in.
TEST(ReadResultLine, UnreadLinesSayWhy) {
  const std::pair<std::string, std::string> cases[] = {
      {"1 2 3", "too few numbers"},
      {"1 2 3 4 5", "more numbers than a segment line has"},
      {"pt 1 x", "\"x\" is not a number"},
      {"pt 12abc 1", "\"12abc\" is not a number"},
      {"pt 1 2 3", "more numbers than a \"pt\" line has"},
      {"sl 0 0 1 0 1 1", "too few numbers"},
      {"ci 0 0 -1 0 90 1 0", "the radius is below 0"},
      {"ci 0 0 1 0", "a \"ci\" line has 3, or 5 to 7 numbers"},
      {"ci 0 0 1 0 90 1 0 5", "a \"ci\" line has 3, or 5 to 7 numbers"},
      {"1e999 0 1 1", "the number \"1e999\" is too large to read"},
      {"-2e308 0 1 1", "the number \"-2e308\" is too large to read"},
      {"1" + std::string(400, '0') + " 0 1 1",
       "the number \"1" + std::string(59, '0') + "... (401 bytes in all)\" is too large to read"},
      {"zz 1 2", "\"zz\" begins no kind of line the host draws"},
      {"\x82\xa0\x82\xa2 1", "\"\u3042\u3044\" begins no kind of line the host draws"},
      {"pt 1 \x1b[2J", "\"?[2J\" is not a number"},
  };
  for (const auto& [text, problem] : cases) EXPECT_EQ(ProblemOf(ReadResultLine(text)), problem) << text;
}

TEST(ReadResultLine, MessagesAndLinesOfNoFigure) {
  // A message keeps its bytes and its blanks, however many.
  std::string text = "h#a" + std::string(30, ' ') + "b \x8a\x84";
  CResultLine message = ReadResultLine(" " + text);
  ASSERT_TRUE(std::holds_alternative<CMessage>(message)) << ProblemOf(message);
  EXPECT_EQ(std::get<CMessage>(message).text, text.substr(2));
  for (const char* none : {"", "   ", "hd", " hd "}) {
    EXPECT_TRUE(std::holds_alternative<CNoFigure>(ReadResultLine(none))) << '"' << none << '"';
  }
}

// A selection line is told as the tools tell it: a leading blank makes a
// segment, "hp" at the start a picked point, "ci" an arc; other lines are not
// looked at, however broken.
TEST(ReadSelectionLine, KindsAsTheToolsTellThem) {
  CSelectionLine point = ReadSelectionLine("hp1-   12.5  7 ");
  ASSERT_TRUE(std::holds_alternative<CPickedPoint>(point)) << ProblemOf(point);
  EXPECT_EQ(std::get<CPickedPoint>(point).key, "hp1-");
  EXPECT_EQ(std::get<CPickedPoint>(point).at.x, 12.5);
  EXPECT_TRUE(std::holds_alternative<CSegment>(ReadSelectionLine(" 0 0 3 4")));
  EXPECT_TRUE(std::holds_alternative<CArc>(ReadSelectionLine("ci 0 0 10 0 90 1 30")));
  const std::string longUnknown = "zz" + std::string(30, ' ') + "1";
  for (const std::string& none : {std::string("hs 1 1 1"), std::string("lg2"), std::string("hk 30"),
                                  std::string("0 0 3 4"), std::string("L x y"), std::string(), longUnknown}) {
    EXPECT_TRUE(std::holds_alternative<CNoFigure>(ReadSelectionLine(none))) << '"' << none << '"';
  }
  EXPECT_EQ(ProblemOf(ReadSelectionLine("hp3 x 1")), "\"x\" is not a number");
  EXPECT_EQ(ProblemOf(ReadSelectionLine("hp3 1")), "too few numbers");
  EXPECT_EQ(ProblemOf(ReadSelectionLine(" 0 0 3")), "too few numbers");
  EXPECT_EQ(ProblemOf(ReadSelectionLine("ci 0 0 10 0")), "a \"ci\" line has 3, or 5 to 7 numbers");
}

}  // namespace
