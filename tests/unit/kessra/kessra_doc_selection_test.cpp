// Reading the selection file into Kessra's model.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/messages.h"
#include "tests/support/point2d_printer.h"
#include "tests/unit/kessra/kessra_job.h"

namespace {

using E = CPathElement;

// Runs ReadSelection alone, so the model is examined before chaining, options and layout.
CKessraDoc& Read(CKessraJob& fixture) {
  fixture.Doc().ReadSelection();
  return fixture.Doc();
}

TEST(KessraSelection, FirstPickedPointAloneIsTheStartAndNoElement) {
  // A lone first picked point only sets m_cur.
  CKessraJob fixture({"/D4"}, "hp1- 12.5   7\r\n");
  CKessraDoc& doc = Read(fixture);
  EXPECT_TRUE(doc.m_elements.empty());
  EXPECT_EQ(doc.m_cur, CPoint2D(12.5, 7.0));
  EXPECT_EQ(doc.m_totalLength, 0.0);
}

TEST(KessraSelection, PickedPointsGiveAChainOfLegs) {
  // Legs (0,0)-(3,4) of length 5 and (3,4)-(3,10) of length 6 give a total of 11.
  CKessraJob fixture({"/D4"}, "hp1- 0 0\r\nhp2- 3 4\r\nhp3- 3 10\r\n");
  CKessraDoc& doc = Read(fixture);
  ASSERT_EQ(doc.m_elements.size(), 2u);
  const E& first = doc.m_elements[0];
  const E& second = doc.m_elements[1];
  EXPECT_EQ(first.m_kind, PathKind::kLeg);
  EXPECT_EQ(second.m_kind, PathKind::kLeg);
  EXPECT_EQ(first.m_start.x, 0.0);
  EXPECT_EQ(first.m_end, CPoint2D(3.0, 4.0));
  EXPECT_EQ(second.m_start, CPoint2D(3.0, 4.0));  // starts where the first leg ends
  EXPECT_EQ(second.m_end.y, 10.0);
  EXPECT_EQ(first.m_length, 5.0);
  EXPECT_EQ(second.m_length, 6.0);
  EXPECT_EQ(doc.m_totalLength, 11.0);
}

TEST(KessraSelection, LineSegment) {
  // A line beginning with a space is a segment given as two points.
  CKessraJob fixture({"/D4"}, " 0 0 3 4\r\n");
  CKessraDoc& doc = Read(fixture);
  ASSERT_EQ(doc.m_elements.size(), 1u);
  EXPECT_EQ(doc.m_elements[0].m_kind, PathKind::kSegment);
  EXPECT_EQ(doc.m_elements[0].m_length, 5.0);
  EXPECT_EQ(doc.m_totalLength, 5.0);
}

TEST(KessraSelection, Arcs) {
  struct CCase {
    const char* line;
    double start, end, sweep;
  };
  // The sweep is end less start, plus 360 when negative; equal angles give 0, not a whole turn.
  const CCase cases[] = {
      {"ci 0 0 10 0 90 1 0", 0, 90, 90},
      {"ci 0 0 10 350 10 1 0", 350, 10, 20},  // -340 + 360
      {"ci 0 0 10 0 90 1 30", 30, 120, 90},   // the rotation turns both angles
      {"ci 0 0 10 90 90 1 0", 90, 90, 0},
  };
  for (const CCase& c : cases) {
    CKessraJob fixture({"/D4"}, (std::string(c.line) + "\r\n").c_str());
    CKessraDoc& doc = Read(fixture);
    ASSERT_EQ(doc.m_elements.size(), 1u) << c.line;
    const E& arc = doc.m_elements[0];
    EXPECT_EQ(arc.m_kind, PathKind::kArc) << c.line;
    EXPECT_EQ(arc.m_startAngle, c.start) << c.line;
    EXPECT_EQ(arc.m_endAngle, c.end) << c.line;
    EXPECT_EQ(arc.m_sweep, c.sweep) << c.line;
    // Compared exactly, so the length must be computed with this same degree factor.
    EXPECT_EQ(arc.m_length, 10.0 * c.sweep * 0.0174532925) << c.line;
    EXPECT_EQ(doc.m_totalLength, arc.m_length) << c.line;
    EXPECT_EQ(arc.m_radius, 10.0) << c.line;
    // The end points lie on the circle at the two angles (pi taken as 3.14159265).
    EXPECT_NEAR(arc.m_start.x, 10 * std::cos(c.start * 3.14159265 / 180), 1e-12) << c.line;
    EXPECT_NEAR(arc.m_start.y, 10 * std::sin(c.start * 3.14159265 / 180), 1e-12) << c.line;
    EXPECT_NEAR(arc.m_end.x, 10 * std::cos(c.end * 3.14159265 / 180), 1e-12) << c.line;
    EXPECT_NEAR(arc.m_end.y, 10 * std::sin(c.end * 3.14159265 / 180), 1e-12) << c.line;
  }
}

TEST(KessraSelection, FullCircleIsIgnored) {
  // A "ci" line with only a center and radius is a full circle and adds neither an element nor
  // length.
  CKessraJob fixture({"/D4"}, "ci 0 0 10\r\nci 5 5 10 \r\n");
  CKessraDoc& doc = Read(fixture);
  EXPECT_TRUE(doc.m_elements.empty());
  EXPECT_EQ(doc.m_totalLength, 0.0);
}

TEST(KessraSelection, ScalesAndLayerGroup) {
  // "lgf" reads f as the group 15, and Current() then gives the sixteenth scale, 7.
  CKessraJob fixture({"/D4"}, "hs 100 100 50 0.5 1 1 1 1 1 1 1 1 1 1 1 7\r\nlgf\r\n");
  CKessraDoc& doc = Read(fixture);
  EXPECT_EQ(doc.m_layers.m_scales[2], 50);
  EXPECT_EQ(doc.m_layers.m_scales[3], 0);  // a fraction reads as 0
  EXPECT_EQ(doc.m_layers.m_group, 15);
  EXPECT_EQ(doc.m_layers.Current(), 7.0);
}

TEST(KessraSelection, DefaultsWithoutScaleLines) {
  // With no "hs" or "lg" line the group is 0 and its scale 1.
  CKessraJob fixture({"/D4"}, "hp1- 1 2\r\n");
  CKessraDoc& doc = Read(fixture);
  EXPECT_EQ(doc.m_layers.m_group, 0);
  EXPECT_EQ(doc.m_layers.Current(), 1.0);
}

// The working element is cleared for a segment or an arc but not for a
// picked point: a leg takes the kind and start point the previous line left.
TEST(KessraSelection, LegTakesKindAndStartFromTheLineBefore) {
  // Trace: the segment adds 5; "hp2- 4 9" continues it from (1,1), sqrt(73); "hp1- 0 0" adds
  // nothing; "hp2- 0 2" is a leg of 2.
  CKessraJob fixture({"/D4"}, " 1 1 4 5\r\nhp2- 4 9\r\nhp1- 0 0\r\nhp2- 0 2\r\n");
  CKessraDoc& doc = Read(fixture);
  ASSERT_EQ(doc.m_elements.size(), 3u);
  const E& afterSegment = doc.m_elements[1];
  EXPECT_EQ(afterSegment.m_kind, PathKind::kSegment);
  EXPECT_EQ(afterSegment.m_start, CPoint2D(1.0, 1.0));  // the segment's start
  EXPECT_EQ(afterSegment.m_end, CPoint2D(4.0, 9.0));
  EXPECT_EQ(afterSegment.m_length, std::sqrt(73.0));
  const E& afterFirstPoint = doc.m_elements[2];
  EXPECT_EQ(afterFirstPoint.m_kind, PathKind::kLeg);
  EXPECT_EQ(afterFirstPoint.m_end.y, 2.0);
  EXPECT_EQ(doc.m_totalLength, 5.0 + std::sqrt(73.0) + 2.0);
}

TEST(KessraSelection, RepeatedPickedPointIsALegOfLengthZero) {
  // A repeated point still adds an element, of length 0.
  CKessraJob fixture({"/D4"}, "hp1- 2 3\r\nhp2- 2 3\r\n");
  CKessraDoc& doc = Read(fixture);
  ASSERT_EQ(doc.m_elements.size(), 1u);
  EXPECT_EQ(doc.m_elements[0].m_length, 0.0);
}

TEST(KessraSelection, OtherLinesAreIgnoredAndShortLinesReadZeros) {
  // "hk" and "xx" lines are skipped; " 7" lacks three numbers, read as zeros.
  CKessraJob fixture({"/D4"}, "hk 30\r\nxx 1 2 3 4\r\n 7\r\n");
  CKessraDoc& doc = Read(fixture);
  ASSERT_EQ(doc.m_elements.size(), 1u);  // the segment " 7" from (7, 0) to (0, 0)
  EXPECT_EQ(doc.m_elements[0].m_start.x, 7.0);
  EXPECT_EQ(doc.m_elements[0].m_length, 7.0);
}

TEST(KessraSelection, MissingFileIsReportedAndLeavesAnEmptyModel) {
  // nullptr writes no "temp.txt", so one message names the missing file.
  CKessraJob fixture({"/D4"}, nullptr);
  CKessraDoc& doc = Read(fixture);
  ASSERT_EQ(fixture.Messages().size(), 1u);
  EXPECT_EQ(fixture.Messages()[0].text, std::string("temp.txt: ") + messages::kFileMissing);
  EXPECT_TRUE(doc.m_elements.empty());
  EXPECT_EQ(doc.m_cur.x, 0.0);
}

}  // namespace
