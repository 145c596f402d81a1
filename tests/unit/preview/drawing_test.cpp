#include "preview/drawing.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/english_text.h"
#include "tests/support/point2d_printer.h"

namespace {

TEST(ReadResultText, EachLineKind) {
  CReadDrawing read = ReadResultText(
      "hd\r\n"
      " 0.000000 0.000000 10.000000 0.000000\r\n"
      "1 2 3 4\r\n"
      "pt 1.00000000000   2.00000000000  \r\n"
      " ci 5.000000 6.000000 2.000000 0.000000 90.000000 1 0\r\n"
      "sl 0 0 1 0 1 1 0 1\r\n"
      "h#\x8a\x84\x95\x74\x90\xa1\x96\x40\x81\x40\x31\r\n");
  EXPECT_TRUE(read.problems.empty());
  const CDrawing& d = read.drawing;
  ASSERT_EQ(d.segments.size(), 2u);
  EXPECT_EQ(d.segments[0].to.x, 10.0);
  EXPECT_EQ(d.segments[1].from.y, 2.0);
  ASSERT_EQ(d.marks.size(), 1u);
  EXPECT_EQ(d.marks[0], CPoint2D(1.0, 2.0));
  ASSERT_EQ(d.arcs.size(), 1u);
  EXPECT_EQ(d.arcs[0].center.y, 6.0);
  EXPECT_EQ(d.arcs[0].radius, 2.0);
  EXPECT_EQ(d.arcs[0].sweepDegrees, 90.0);
  ASSERT_EQ(d.solids.size(), 1u);
  EXPECT_EQ(d.solids[0].corners[2].x, 1.0);
  EXPECT_EQ(d.solids[0].corners[3].y, 1.0);
  ASSERT_EQ(d.captions.size(), 1u);
  EXPECT_EQ(d.captions[0], "\x8a\x84\x95\x74\x90\xa1\x96\x40\x81\x40\x31");  // the code page 932 bytes, unchanged
}

TEST(ReadResultText, UnreadableLinesAreNamedAndSkipped) {
  CReadDrawing read = ReadResultText(
      "1 2 3 4\n"
      "1 2 3\n"               // too few
      "1 2 3 4 5\n"           // too many
      "pt 1 x\n"              // not a number
      "ci 0 0 -1 0 90 1 0\n"  // negative radius
      "ci 0 0 1 0\n"          // four numbers
      "sl 0 0 1 0 1 1\n"      // six of eight
      "zz 1 2\n"              // unknown kind
      "1e999 0 1 1\n"         // not finite
      "\x82\xa0\x82\xa2 1\n"  // Japanese text
      "\n"                    // empty: passed over
      "5 6 7 8");             // last line without an end
  ASSERT_EQ(read.drawing.segments.size(), 2u);
  EXPECT_EQ(read.drawing.segments[1].from.x, 5.0);
  std::vector<int> lines;
  for (const CLineProblem& p : read.problems) lines.push_back(p.lineNumber);
  EXPECT_EQ(lines, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(English(read.problems[2].what), "\"x\" is not a number");
  EXPECT_EQ(English(read.problems[8].what), "\"\u3042\u3044\" begins no kind of line the host draws");
}

// A file of bad lines, or of figures out of reach, names the first few of
// each by line and only counts the rest: its messages stay a few dozen
// however long the file.
TEST(ReadResultText, NamesTheFirstLinesOfEachKindAndCountsTheRest) {
  std::string text;
  for (int i = 0; i < 50; ++i) text += "1 2 3\n1e13 0 1 1\n";
  text += "5 6 7 8\n";
  CReadDrawing read = ReadResultText(text);
  ASSERT_EQ(read.problems.size(), CReadDrawing::kMostLinesNamed);
  ASSERT_EQ(read.undrawable.size(), CReadDrawing::kMostLinesNamed);
  EXPECT_EQ(read.problems.back().lineNumber, 39);
  EXPECT_EQ(read.undrawable.back().lineNumber, 40);
  EXPECT_EQ(read.moreProblems, 30u);
  EXPECT_EQ(read.moreUndrawable, 30u);
  EXPECT_EQ(read.drawing.segments.size(), 51u);  // every figure is kept, those out of reach too
}

TEST(ReadResultText, HostileBytesNeverCrash) {
  std::string text;
  for (int i = 0; i < 4096; ++i) text += static_cast<char>((i * 7919) % 256);
  text += "\n" + std::string(300, ' ') + "1 2 3 4\r\n";  // a long line, read whole
  text += std::string(400, '9') + " 1 1 1\n";            // a number too large to draw
  for (int i = 0; i < 30; ++i) text += " 1";             // more fields than a line holds
  CReadDrawing read = ReadResultText(text);
  EXPECT_FALSE(read.problems.empty());
  EXPECT_EQ(read.drawing.segments.size(), 1u);
}

// A figure with a number beyond 1e12 either way is read and kept, and its
// line named with that number; the drawable part is the rest, in order.
TEST(ReadResultText, FiguresBeyondTheDrawableLimitAreKeptAndNamed) {
  CReadDrawing read = ReadResultText(
      "0 0 1 1\r\n"
      "150 259.8 2121490289030983936.000000 1224842837592956672.000000\r\n"
      "pt -1000000000000.5 0\r\n"
      "pt 1000000000000 -1000000000000\r\n"  // the limit itself is drawn
      "ci 0 0 1e13\r\n"
      "sl 0 0 1 0 1 1 0 -3e15\r\n"
      "2 2 3 3\r\n"
      "h#x\r\n");
  EXPECT_TRUE(read.problems.empty());
  std::vector<std::string> undrawable;
  for (const CLineProblem& p : read.undrawable) {
    undrawable.push_back(std::to_string(p.lineNumber) + ": " + English(p.what));
  }
  const std::string leftOut = " is larger than 1e12 in size; the figure is left out of the picture";
  EXPECT_EQ(undrawable,
            (std::vector<std::string>{"2: the number 2.121490289030984e+018" + leftOut,
                                      "3: the number -1.0000000000005e+012" + leftOut, "5: the number 1e+013" + leftOut,
                                      "6: the number -3e+015" + leftOut}));
  const CDrawing& all = read.drawing;
  EXPECT_EQ(all.segments.size(), 3u);
  EXPECT_EQ(all.marks.size(), 2u);
  EXPECT_EQ(all.arcs.size(), 1u);
  EXPECT_EQ(all.solids.size(), 1u);

  CDrawing drawable = DrawablePart(all);
  ASSERT_EQ(drawable.segments.size(), 2u);
  EXPECT_EQ(drawable.segments[1].from.x, 2.0);
  ASSERT_EQ(drawable.marks.size(), 1u);
  EXPECT_EQ(drawable.marks[0].x, 1e12);
  EXPECT_TRUE(drawable.arcs.empty());
  EXPECT_TRUE(drawable.solids.empty());
  EXPECT_EQ(drawable.captions, all.captions);

  CReadDrawing selection = ReadSelectionText("hp1- 0 0\r\nhp2- 0 -5e12\r\n 0 0 1 1\r\n");
  EXPECT_EQ(DrawablePart(selection.drawing).picked.size(), 1u);
  ASSERT_EQ(selection.undrawable.size(), 1u);
  EXPECT_EQ(selection.undrawable[0].lineNumber, 2);
}

TEST(ReadSelectionText, PointsSegmentsArcsAsTheToolsReadThem) {
  CReadDrawing read = ReadSelectionText(
      "hs 100 100 50 50 1 1 1 1 1 1 1 1 1 1 1 1\r\n"
      "lg2\r\n"
      "hk 30\r\n"
      "hp1-   12.5  7\r\n"
      "hp2 10 0\r\n"
      " 0 0 3 4\r\n"
      "ci 0 0 10 0 90 1 30\r\n"
      "ci 1 1 5\r\n"
      "L 1 2 3 4\r\n"
      "hp3 x 1\r\n");
  ASSERT_EQ(read.drawing.picked.size(), 2u);
  EXPECT_EQ(read.drawing.picked[0].key, "hp1-");
  EXPECT_EQ(read.drawing.picked[0].at.x, 12.5);
  EXPECT_EQ(read.drawing.segments.size(), 1u);
  ASSERT_EQ(read.drawing.arcs.size(), 2u);
  EXPECT_EQ(read.drawing.arcs[0].startDegrees, 30.0);
  EXPECT_EQ(read.drawing.arcs[1].sweepDegrees, 360.0);
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_EQ(read.problems[0].lineNumber, 10);
}

}  // namespace
