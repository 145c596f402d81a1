// Laying out points at the pitch along the chained path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "frame/number_text.h"
#include "kessra/kessra_messages.h"
#include "tests/support/point2d_printer.h"
#include "tests/unit/kessra/kessra_job.h"

namespace {

using P = CPitchPoint;

std::vector<double> Xs(const CKessraDoc& doc) {
  std::vector<double> xs;
  for (const P& mark : doc.m_marks) xs.push_back(mark.m_point.x);
  return xs;
}

bool IsFinite(const CPoint2D& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void ExpectAllFinite(const CKessraDoc& doc) {
  for (const P& mark : doc.m_marks) {
    EXPECT_TRUE(IsFinite(mark.m_point) && IsFinite(mark.m_left) && IsFinite(mark.m_right));
  }
}

TEST(KessraLayout, DivisionModesOnALineOfLength100) {
  struct CCase {
    const char* option;
    std::vector<double> xs;
    double pitch;
  };
  const CCase cases[] = {
      {"/D4", {0, 25, 50, 75, 100}, 25},  {"/E30", {0, 30, 60, 90}, 30},  // no point at the end
      {"/L30", {0, 25, 50, 75, 100}, 25}, {"/E100", {0, 100}, 100},      {"/E150", {0}, 150},
  };
  for (const CCase& c : cases) {
    CKessraJob fixture({c.option}, " 0 0 100 0\r\n");
    ASSERT_EQ(ReadChainAndLayOut(fixture.Doc()), StageResult::kGoOn);
    EXPECT_EQ(Xs(fixture.Doc()), c.xs) << c.option;
    EXPECT_EQ(fixture.Doc().m_pitch, c.pitch) << c.option;
  }
}

TEST(KessraLayout, CarryRunsAcrossElements) {
  // Legs of 10 and 15, pitch 10: 0 and 10 on the first (10 is its end), then
  // 20 along the path, 10 along the second leg; 5 is carried past its end.
  CKessraJob fixture({"/E10"}, "hp1- 0 0\r\nhp2- 10 0\r\nhp3- 10 15\r\n");
  ASSERT_EQ(ReadChainAndLayOut(fixture.Doc()), StageResult::kGoOn);
  const CKessraDoc& doc = fixture.Doc();
  ASSERT_EQ(doc.m_marks.size(), 3u);
  EXPECT_EQ(doc.m_marks[1].m_point, CPoint2D(10.0, 0.0));
  EXPECT_EQ(doc.m_marks[2].m_point, CPoint2D(10.0, 10.0));
}

TEST(KessraLayout, TickModeStartsHalfAPitchInWithLeftAndRightPoints) {
  CKessraJob fixture({"/T4-1"}, "hp1- 0 0\r\nhp2- 10 0\r\nhp3- 10 -3\r\n");
  ASSERT_EQ(ReadChainAndLayOut(fixture.Doc()), StageResult::kGoOn);
  const CKessraDoc& doc = fixture.Doc();
  ASSERT_EQ(doc.m_marks.size(), 3u);  // at 2, 6 and 10; the next would be 1 beyond the second leg
  const double xs[] = {2, 6, 10};
  for (size_t i = 0; i < 3; ++i) {
    const P& mark = doc.m_marks[i];
    EXPECT_EQ(mark.m_point.x, xs[i]);
    EXPECT_EQ(mark.m_left, CPoint2D(xs[i], 0.5));  // left of the direction of travel
    EXPECT_EQ(mark.m_right.y, -0.5);
    EXPECT_EQ(mark.m_leftward, CPoint2D(0.0, 1.0));
    EXPECT_EQ(mark.m_element, 0u);
  }
}

TEST(KessraLayout, ElementNumberOfEachPoint) {
  CKessraJob fixture({"/R4-1"}, "hp1- 0 0\r\nhp2- 10 0\r\nhp3- 10 -7\r\n");
  ASSERT_EQ(ReadChainAndLayOut(fixture.Doc()), StageResult::kGoOn);
  const CKessraDoc& doc = fixture.Doc();
  ASSERT_EQ(doc.m_marks.size(), 5u);  // 0, 4, 8, then 2 and 6 down the second leg
  const size_t elements[] = {0, 0, 0, 1, 1};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(doc.m_marks[i].m_element, elements[i]);
  // Going down (-y), the left side is +x.
  EXPECT_EQ(doc.m_marks[3].m_point.y, -2.0);
  EXPECT_EQ(doc.m_marks[3].m_left.x, 10.5);
  EXPECT_EQ(doc.m_marks[3].m_right.x, 9.5);
  EXPECT_EQ(doc.m_marks[3].m_leftward, CPoint2D(1.0, 0.0));
}

TEST(KessraLayout, ArcWalkedBackwardHasItsLeftPointsOutside) {
  // The arc from 0 to 90 degrees, entered at its 90-degree end.
  CKessraJob fixture({"/R1-2"}, "hp1- 0 10\r\nci 0 0 10 0 90 1 0\r\n");
  ASSERT_EQ(ReadChainAndLayOut(fixture.Doc()), StageResult::kGoOn);
  const CKessraDoc& doc = fixture.Doc();
  double len = 10.0 * 90.0 * 0.0174532925;
  ASSERT_EQ(doc.m_marks.size(), 16u);  // 0 to 15 along 15.7
  for (size_t k = 0; k < doc.m_marks.size(); ++k) {
    const P& mark = doc.m_marks[k];
    double angle = (90.0 - static_cast<double>(k) * 90.0 / len) * 0.0174532925;
    EXPECT_NEAR(mark.m_point.x, 10 * std::cos(angle), 1e-12) << k;
    EXPECT_NEAR(mark.m_point.y, 10 * std::sin(angle), 1e-12) << k;
    EXPECT_NEAR(std::hypot(mark.m_left.x, mark.m_left.y), 11.0, 1e-12) << k;
    EXPECT_NEAR(std::hypot(mark.m_right.x, mark.m_right.y), 9.0, 1e-12) << k;
    EXPECT_NEAR(mark.m_leftward.x, std::cos(angle), 1e-15) << k;  // outward
    EXPECT_NEAR(mark.m_leftward.y, std::sin(angle), 1e-15) << k;
  }
}

TEST(KessraLayout, ArcWalkedForwardHasItsLeftPointsInside) {
  CKessraJob fixture({"/R1-2"}, "hp1- 10 0\r\nci 0 0 10 0 90 1 0\r\n");
  ASSERT_EQ(ReadChainAndLayOut(fixture.Doc()), StageResult::kGoOn);
  const P& second = fixture.Doc().m_marks.at(1);
  double angle = (1.0 * 90.0 / (10.0 * 90.0 * 0.0174532925)) * 0.0174532925;
  EXPECT_NEAR(second.m_point.x, 10 * std::cos(angle), 1e-12);
  EXPECT_NEAR(std::hypot(second.m_left.x, second.m_left.y), 9.0, 1e-12);
  EXPECT_NEAR(second.m_leftward.x, -std::cos(angle), 1e-15);  // inward
  EXPECT_NEAR(second.m_leftward.y, -std::sin(angle), 1e-15);
}

// A point that rounding puts a hair beyond an element's end still belongs to
// it; the carry stays measured from the element's start, so the next point
// keeps the pitch and no point is placed twice.
TEST(KessraLayout, PointJustBeyondAnEndIsPlacedOnceAndKeepsThePitch) {
  // 3 x 0.1 is 0.30000000000000004, beyond the first leg's end 0.3.
  CKessraJob division({"/D4"}, "hp1- 0 0\r\nhp2- 0.3 0\r\nhp3- 0.4 0\r\n");
  ASSERT_EQ(ReadChainAndLayOut(division.Doc()), StageResult::kGoOn);
  std::vector<double> xs = Xs(division.Doc());
  ASSERT_EQ(xs.size(), 5u);
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], 0.1 * static_cast<double>(i), 1e-15);

  // Ticks at 0.1 and 0.3; the next would be at 0.5, beyond the path.
  CKessraJob ticks({"/T0.2-1"}, "hp1- 0 0\r\nhp2- 0.3 0\r\nhp3- 0.4 0\r\n");
  ASSERT_EQ(ReadChainAndLayOut(ticks.Doc()), StageResult::kGoOn);
  xs = Xs(ticks.Doc());
  ASSERT_EQ(xs.size(), 2u);
  EXPECT_NEAR(xs[1], 0.3, 1e-15);
}

// A road of 3,000 segments of 100 to 3,000 units in random directions, read
// in shuffled order, every other one reversed: some 4.6 million units,
// whose length summed in reading order and along the path differ by more
// than 1e-8. Division into k parts still ends at the path's end, and so do
// the lengths that divide it exactly.
std::string LongRoad(unsigned seed, CPoint2D& end) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> length(100.0, 3000.0), angle(0.0, 6.283185307179586);
  std::vector<std::string> lines;
  CPoint2D here;
  const std::string first = "hp1- " + FormatShortest(here.x) + " " + FormatShortest(here.y) + "\r\n";
  for (int i = 0; i < 3000; ++i) {
    double l = length(random), a = angle(random);
    CPoint2D next(here.x + l * std::cos(a), here.y + l * std::sin(a));
    const CPoint2D& from = i % 2 == 0 ? here : next;
    const CPoint2D& to = i % 2 == 0 ? next : here;
    lines.push_back(" " + FormatShortest(from.x) + " " + FormatShortest(from.y) + " " + FormatShortest(to.x) + " " +
                    FormatShortest(to.y) + "\r\n");
    here = next;
  }
  end = here;
  std::shuffle(lines.begin(), lines.end(), random);
  std::string selection = first;
  for (const std::string& line : lines) selection += line;
  return selection;
}

// About one road in four lost its last point to a fixed tolerance of 1e-8.
TEST(KessraLayout, LongPathKeepsItsEndPoint) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    CPoint2D end;
    const std::string road = LongRoad(seed, end);
    for (int parts : {3, 10, 13}) {
      CKessraJob fixture({"/D" + std::to_string(parts)}, road.c_str());
      ASSERT_EQ(ReadChainAndLayOut(fixture.Doc()), StageResult::kGoOn);
      const std::vector<P>& marks = fixture.Doc().m_marks;
      ASSERT_EQ(marks.size(), static_cast<size_t>(parts) + 1) << "seed " << seed << " /D" << parts;
      EXPECT_NEAR(marks.back().m_point.x, end.x, 1e-6) << "seed " << seed << " /D" << parts;
      EXPECT_NEAR(marks.back().m_point.y, end.y, 1e-6) << "seed " << seed << " /D" << parts;
      // The pitch of /D as the length of /E: the same points.
      const double pitch = fixture.Doc().m_pitch;
      CKessraJob byPitch({"/E" + FormatShortest(pitch)}, road.c_str());
      ASSERT_EQ(ReadChainAndLayOut(byPitch.Doc()), StageResult::kGoOn);
      EXPECT_EQ(byPitch.Doc().m_marks.size(), marks.size()) << "seed " << seed << " /E of /D" << parts;
    }
  }
}

TEST(KessraLayout, ElementsOfLengthZero) {
  struct CCase {
    const char* option;
    const char* selection;
    std::vector<double> xs;
  };
  const CCase cases[] = {
      // At the path's start with carry 0: one point at its start, then the
      // next element goes on a pitch later.
      {"/E5", "hp1- 0 0\r\nhp2- 0 0\r\nhp3- 10 0\r\n", {0, 5, 10}},
      {"/R5-2", "hp1- 0 0\r\nhp2- 0 0\r\nhp3- 10 0\r\n", {0, 5, 10}},
      {"/E5", " 0 0 0 0\r\n 0 0 10 0\r\n", {0, 5, 10}},
      // An arc of sweep 0 and one of radius 0.
      {"/E5", "ci -10 0 10 0 0 1 0\r\n 0 0 10 0\r\n", {0, 5, 10}},
      {"/E5", "ci 0 0 0 0 90 1 0\r\n 0 0 10 0\r\n", {0, 5, 10}},
      // Inside the path or after half a pitch: passed over, the carry unchanged.
      {"/E4", "hp1- 0 0\r\nhp2- 10 0\r\nhp3- 10 0\r\nhp4 20 0\r\n", {0, 4, 8, 12, 16, 20}},
      {"/T4-1", "hp1- 0 0\r\nhp2- 0 0\r\nhp3- 10 0\r\n", {2, 6, 10}},
  };
  for (const CCase& c : cases) {
    CKessraJob fixture({c.option}, c.selection);
    ASSERT_EQ(ReadChainAndLayOut(fixture.Doc()), StageResult::kGoOn);
    EXPECT_TRUE(fixture.Messages().empty()) << c.selection;
    EXPECT_EQ(Xs(fixture.Doc()), c.xs) << c.option << " " << c.selection;
    ExpectAllFinite(fixture.Doc());
  }
  // The left and right points of a straight element of length 0 lie on it;
  // it has no left-hand direction.
  CKessraJob fixture({"/R5-2"}, "hp1- 3 4\r\nhp2- 3 4\r\n");
  ASSERT_EQ(ReadChainAndLayOut(fixture.Doc()), StageResult::kGoOn);
  ASSERT_EQ(fixture.Doc().m_marks.size(), 1u);
  const P& mark = fixture.Doc().m_marks[0];
  EXPECT_EQ(mark.m_left, CPoint2D(3.0, 4.0));
  EXPECT_EQ(mark.m_right, CPoint2D(3.0, 4.0));
  EXPECT_EQ(mark.m_leftward, CPoint2D(0.0, 0.0));
}

// A picked point before any first picked point gives an element from the
// origin that is chained like the others but carries no point.
TEST(KessraLayout, PickedPointBeforeTheFirstCarriesNoPoint) {
  CKessraJob fixture({"/E5"}, "hp2- 3 4\r\n 3 4 13 4\r\n");
  ASSERT_EQ(ReadChainAndLayOut(fixture.Doc()), StageResult::kGoOn);
  ASSERT_EQ(fixture.Doc().m_path.size(), 2u);
  EXPECT_EQ(fixture.Doc().m_path[0].m_kind, PathKind::kNone);
  EXPECT_EQ(Xs(fixture.Doc()), (std::vector<double>{3, 8, 13}));
}

TEST(KessraLayout, WaveModeStartsHalfAPitchIn) {
  CKessraJob fixture({"/N10-7-1.5"}, "hp1- 2 3\r\nhp2- 42 3\r\n");
  ASSERT_EQ(ReadChainAndLayOut(fixture.Doc()), StageResult::kGoOn);
  EXPECT_EQ(Xs(fixture.Doc()), (std::vector<double>{7, 17, 27, 37}));
}

TEST(KessraLayout, TooManyPointsAreRejectedAndNothingIsDrawn) {
  for (const char* option : {"/D20000000", "/E0.000001", "/L0.00001", "/L1e-300", "/D1e300", "/T0.0000001-1"}) {
    CJobRun run = RunJob<CKessraDoc>({option}, " 0 0 100 0\r\n");
    ASSERT_EQ(run.messages.size(), 1u) << option;
    EXPECT_EQ(run.messages[0].text, kessra_messages::kBadCondition) << option;
    EXPECT_TRUE(run.resultExists && run.result.empty()) << option;
  }
}

TEST(KessraLayout, LimitIsTenMillionPoints) {
  CKessraJob atLimit({"/D9999999"}, " 0 0 100 0\r\n");
  ASSERT_EQ(ReadChainAndLayOut(atLimit.Doc()), StageResult::kGoOn);
  EXPECT_TRUE(atLimit.Messages().empty());
  EXPECT_EQ(atLimit.Doc().m_marks.size(), 10000000u);

  CKessraJob overLimit({"/D10000000"}, " 0 0 100 0\r\n");
  EXPECT_EQ(ReadChainAndLayOut(overLimit.Doc()), StageResult::kStop);
  ASSERT_EQ(overLimit.Messages().size(), 1u);
  EXPECT_EQ(overLimit.Messages()[0].text, kessra_messages::kBadCondition);
  EXPECT_TRUE(overLimit.Doc().m_marks.empty());
}

// Negative lengths (an arc of negative radius) hide a long element from the
// sum of lengths; the count of points placed still stops the layout.
TEST(KessraLayout, LimitHoldsWhenLengthsCancel) {
  CKessraJob fixture({"/E0.00001"}, "hp1- 0 0\r\nhp2- 200 0\r\nci 300 0 -100 180 0 1 0\r\n");
  EXPECT_EQ(ReadChainAndLayOut(fixture.Doc()), StageResult::kStop);
  ASSERT_EQ(fixture.Messages().size(), 1u);
  EXPECT_EQ(fixture.Messages()[0].text, kessra_messages::kBadCondition);
}

}  // namespace
