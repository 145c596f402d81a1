// The wave: touching points, arc records, corners and what is written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "kessra/kessra_messages.h"
#include "kessra/kessra_wave.h"
#include "tests/support/point2d_printer.h"
#include "tests/unit/kessra/kessra_job.h"

namespace {

// The wave on the fixture's layout and its arcs, built and, when `join`,
// their corners joined.
struct CBuiltWave {
  CKessraWave wave;
  std::vector<CWaveArc> arcs;
};

CBuiltWave BuildWave(CKessraJob& fixture, bool join) {
  EXPECT_EQ(ReadChainAndLayOut(fixture.Doc()), StageResult::kGoOn);
  const CKessraDoc& doc = fixture.Doc();
  CBuiltWave built{CKessraWave(doc.m_path, doc.m_marks, doc.m_pitch, doc.m_width, doc.m_radius), {}};
  CWaveArcsOrFailure arcs = built.wave.BuildArcs();
  EXPECT_TRUE(std::holds_alternative<std::vector<CWaveArc>>(arcs));
  if (auto* builtArcs = std::get_if<std::vector<CWaveArc>>(&arcs)) built.arcs = *builtArcs;
  if (join) {
    EXPECT_EQ(built.wave.JoinCorners(built.arcs), 0);
  }
  return built;
}

double Cross(const CPoint2D& a, const CPoint2D& b) { return a.x * b.y - a.y * b.x; }

TEST(KessraWave, TangentPointTouchesOnTheSideNamedInEveryDirection) {
  std::vector<CPathElement> path;
  std::vector<CPitchPoint> marks;
  CKessraWave wave(path, marks, 10.0, 4.0, 1.5);
  const CPoint2D directions[] = {{5, 0}, {-5, 0}, {0, 5}, {0, -5}, {3, 4}, {-3, -4}, {-4, 3}};
  for (const CPoint2D& v : directions) {
    for (int side = 1; side <= 2; ++side) {
      CPoint2D t = wave.TangentPoint(v, side);
      std::string where = std::to_string(v.x) + "," + std::to_string(v.y) + " side " + std::to_string(side);
      EXPECT_NEAR(std::hypot(t.x, t.y), 1.5, 1e-12) << where;  // on the circle
      // The line from the touching point to v is square to the radius.
      EXPECT_NEAR(t.x * (v.x - t.x) + t.y * (v.y - t.y), 0.0, 1e-12) << where;
      // Side 1 lies left of the ray toward v, side 2 right of it.
      EXPECT_GT(side == 1 ? Cross(v, t) : -Cross(v, t), 0.0) << where;
    }
  }
  // Along +x the point is the local one, unturned to the bit.
  double t = 2.25 / 5.0;
  CPoint2D plusX = wave.TangentPoint(CPoint2D(5, 0), 2);
  EXPECT_EQ(plusX, CPoint2D(t, -std::sqrt(2.25 - t * t)));
}

TEST(KessraWave, MapToFrame) {
  CPoint2D up = CKessraWave::MapToFrame(CPoint2D(1, 2), CPoint2D(0, 3));
  EXPECT_EQ(up, CPoint2D(-2.0, 1.0));
  CPoint2D none = CKessraWave::MapToFrame(CPoint2D(1, 2), CPoint2D(0, 0));  // taken as +x
  EXPECT_EQ(none, CPoint2D(1.0, 2.0));
}

// The worked example: a segment from (0, 0) to (40, 0), pitch 10, width 7,
// radius 1.5.
TEST(KessraWave, StraightSegmentRecords) {
  CKessraJob fixture({"/N10-7-1.5"}, " 0 0 40 0\r\n");
  CBuiltWave wave = BuildWave(fixture, true);
  ASSERT_EQ(wave.arcs.size(), 4u);
  double root29 = std::sqrt(29.0);
  double t = 2.25 / root29, h = std::sqrt(2.25 - t * t);
  double along = (5 * t + 2 * h) / root29, across = (5 * h - 2 * t) / root29;
  double alpha = std::atan2(across, along) * 180.0 / 3.14159265;
  struct CExpected {
    double cx, cy, arrivalX, arrivalY, departureX, departureY, start, end;
  };
  const CExpected expected[] = {
      {5, 2, 5 - along, 2 + across, 5 + along, 2 + across, alpha, 180 - alpha},
      {15, -2, 15 - along, -2 - across, 15 + along, -2 - across, 180 + alpha, 360 - alpha},
      {25, 2, 25 - along, 2 + across, 25 + along, 2 + across, alpha, 180 - alpha},
      {35, -2, 35 - along, -2 - across, 35 + along, -2 - across, 180 + alpha, 360 - alpha},
  };
  for (size_t k = 0; k < 4; ++k) {
    const CWaveArc& arc = wave.arcs[k];
    const CExpected& x = expected[k];
    EXPECT_NEAR(arc.m_center.x, x.cx, 1e-12) << k;
    EXPECT_NEAR(arc.m_center.y, x.cy, 1e-12) << k;
    EXPECT_EQ(arc.m_radius, 1.5) << k;
    EXPECT_NEAR(arc.m_arrival.x, x.arrivalX, 1e-12) << k;
    EXPECT_NEAR(arc.m_arrival.y, x.arrivalY, 1e-12) << k;
    EXPECT_NEAR(arc.m_departure.x, x.departureX, 1e-12) << k;
    EXPECT_NEAR(arc.m_departure.y, x.departureY, 1e-12) << k;
    EXPECT_NEAR(arc.m_startAngle, x.start, 1e-6) << k;
    EXPECT_NEAR(arc.m_endAngle, x.end, 1e-6) << k;
    EXPECT_EQ(arc.m_element, 0u) << k;
  }
  // The line between arcs 0 and 1 crosses the path halfway, at (10, 0).
  const CWaveArc& arc0 = wave.arcs[0];
  const CWaveArc& arc1 = wave.arcs[1];
  EXPECT_NEAR((arc0.m_departure.x + arc1.m_arrival.x) / 2, 10.0, 1e-12);
  EXPECT_NEAR((arc0.m_departure.y + arc1.m_arrival.y) / 2, 0.0, 1e-12);
}

bool SamePoint(const CPoint2D& a, const CPoint2D& b) { return a.x == b.x && a.y == b.y; }

bool SameArc(const CWaveArc& a, const CWaveArc& b) {
  return SamePoint(a.m_arrival, b.m_arrival) && SamePoint(a.m_departure, b.m_departure) &&
         SamePoint(a.m_center, b.m_center) && a.m_element == b.m_element && a.m_radius == b.m_radius &&
         a.m_startAngle == b.m_startAngle && a.m_endAngle == b.m_endAngle;
}

// Points within 1e-9, angles within the error of pi taken as 3.14159265
// (whole turns aside).
void ExpectSameArcs(const CWaveArc& a, const CWaveArc& b, const std::string& where) {
  const std::pair<CPoint2D, CPoint2D> points[] = {
      {a.m_arrival, b.m_arrival}, {a.m_departure, b.m_departure}, {a.m_center, b.m_center}};
  for (const auto& pair : points) {
    EXPECT_NEAR(pair.first.x, pair.second.x, 1e-9) << where;
    EXPECT_NEAR(pair.first.y, pair.second.y, 1e-9) << where;
  }
  EXPECT_NEAR(std::remainder(a.m_startAngle - b.m_startAngle, 360.0), 0.0, 1e-6) << where;
  EXPECT_NEAR(std::remainder(a.m_endAngle - b.m_endAngle, 360.0), 0.0, 1e-6) << where;
}

TEST(KessraWave, CornerBetweenTwoLegs) {
  CKessraJob fixture({"/N10-7-1.5"}, "hp1- 0 0\r\nhp2- 30 0\r\nhp3- 30 40\r\n");
  CBuiltWave wave = BuildWave(fixture, false);
  std::vector<CWaveArc> before = wave.arcs;
  EXPECT_EQ(wave.wave.JoinCorners(wave.arcs), 0);
  ASSERT_EQ(wave.arcs.size(), 7u);
  const CWaveArc& third = wave.arcs[2];
  const CWaveArc& fourth = wave.arcs[3];
  EXPECT_EQ(third.m_center.x, 25.0);
  EXPECT_NEAR(third.m_center.y, 2.0, 1e-12);
  EXPECT_NEAR(fourth.m_center.x, 32.0, 1e-12);
  EXPECT_EQ(fourth.m_center.y, 5.0);
  EXPECT_NEAR(third.m_departure.x, 25.0, 1e-12);
  EXPECT_NEAR(third.m_departure.y, 3.5, 1e-12);
  // Angles carry the error of pi taken as 3.14159265: 1e-7 degrees.
  EXPECT_NEAR(third.m_startAngle, 90.0, 1e-6);
  EXPECT_NEAR(fourth.m_arrival.x, 32.0, 1e-12);
  EXPECT_NEAR(fourth.m_arrival.y, 3.5, 1e-12);
  EXPECT_NEAR(fourth.m_startAngle, 630.0, 1e-6);
  // The other ends of both arcs, and every other arc, stay as built.
  EXPECT_EQ(third.m_endAngle, before[2].m_endAngle);
  EXPECT_EQ(fourth.m_endAngle, before[3].m_endAngle);
  for (size_t k : {0u, 1u, 4u, 5u, 6u}) EXPECT_TRUE(SameArc(wave.arcs[k], before[k])) << k;
}

// Where two segments meet in a straight line heading -x (width of one
// diameter, so the centers lie on one horizontal line), the corner gives
// the arcs of the straight wave: the touching point lies on the side named.
TEST(KessraWave, StraightJointHeadingMinusXKeepsTheStraightWave) {
  CKessraJob joint({"/N10-3-1.5"}, "hp1- 40 0\r\n 40 0 20 0\r\n 20 0 0 0\r\n");
  CKessraJob whole({"/N10-3-1.5"}, "hp1- 40 0\r\n 40 0 0 0\r\n");
  CBuiltWave jointWave = BuildWave(joint, true);
  CBuiltWave wholeWave = BuildWave(whole, true);
  ASSERT_EQ(jointWave.arcs.size(), wholeWave.arcs.size());
  for (size_t k = 0; k < jointWave.arcs.size(); ++k) {
    ExpectSameArcs(jointWave.arcs[k], wholeWave.arcs[k], "arc " + std::to_string(k));
  }
}

// The lines a job writes for the wave, its comment line left out.
std::string WaveLines(const char* options, const char* selection) {
  CJobRun run = RunJob<CKessraDoc>({options}, selection);
  EXPECT_TRUE(run.messages.empty()) << selection;
  size_t comment = run.result.rfind('\n', run.result.size() - 2) + 1;
  return run.result.substr(0, comment);
}

// A leg or arc carrying only the path's last point is set up as if the path
// ran straight on for one more pitch along the travel at that point, even
// where the left points lie to the right of the path (a width below one
// diameter). On a picked leg that is the same as a real next point on the
// leg made one pitch longer (`extended`); the arc rows were worked out apart
// from the program, with the next point one pitch along the arc's tangent.
TEST(KessraWave, LonePointAtThePathsEndGoesStraightOnAlongTheTravel) {
  struct CCase {
    const char* what;
    const char* options;
    const char* selection;
    const char* extended;  // the last leg one pitch longer, or nullptr
    const char* expected;  // the wave's lines, or nullptr
  };
  const CCase cases[] = {
      {"leg, width below one diameter", "/N10-1-1", "hp1- 0 0\r\nhp2- 10 0\r\n", "hp1- 0 0\r\nhp2- 20 0\r\n",
       " 0.000000 0.000000 4.899494 0.494936\r\n"
       " ci 5.000000 -0.500000 1.000000 -275.768330 95.768330 1 0\r\n"},
      {"leg heading -y after a right turn, width below one diameter", "/N10-1-1",
       "hp1- 0 0\r\nhp2- 10 0\r\nhp3- 10 -10\r\n", "hp1- 0 0\r\nhp2- 10 0\r\nhp3- 10 -20\r\n", nullptr},
      {"diagonal leg, width of one diameter", "/N10-3-1.5", "hp1- 0 0\r\nhp2- 6 8\r\n", "hp1- 0 0\r\nhp2- 12 16\r\n",
       nullptr},
      {"leg after a left turn, width above one diameter", "/N10-7-1.5", "hp1- 0 0\r\nhp2- 30 0\r\nhp3- 30 6\r\n",
       "hp1- 0 0\r\nhp2- 30 0\r\nhp3- 30 16\r\n", nullptr},
      // The point lies at 1 radian; its left point 10.5 from the center.
      {"arc, width below one diameter", "/N20-1-1", "hp1- 10 0\r\nci 0 0 10 0 90 1 0\r\n", nullptr,
       " 10.000000 0.000000 5.175676 7.967981\r\n"
       " ci 5.673174 8.835445 1.000000 -125.573801 240.165360 1 0\r\n"},
      // Walked clockwise from 90 degrees, the point lies at 90 less 0.8 radian.
      {"reversed arc, width below one diameter", "/N16-1-1", "hp1- 0 10\r\nci 0 0 10 0 90 1 0\r\n", nullptr,
       " 0.000000 10.000000 7.487201 7.358976\r\n"
       " ci 6.814883 6.618714 1.000000 -319.426988 47.753740 1 0\r\n"},
      // An odd point, its arc around the right point; the corner before it
      // sets the arrival, the continuation the departure.
      {"reversed arc after a leg, width below one diameter", "/N4-2.5-1.5",
       "hp1- -3 10\r\nhp2- 0 10\r\nci 0 0 10 60 90 1 0\r\n", nullptr,
       " -3.000000 10.000000 -2.106270 10.762999\r\n"
       " ci -1.000000 9.750000 1.500000 42.479985 137.520015 1 0\r\n"
       " 0.106270 10.762999 1.922812 8.779200\r\n"
       " ci 3.029082 9.792199 1.500000 582.479985 293.777402 1 0\r\n"},
  };
  for (const CCase& c : cases) {
    if (c.expected != nullptr) {
      EXPECT_EQ(WaveLines(c.options, c.selection), c.expected) << c.what;
    }
    if (c.extended == nullptr) continue;
    // The written angles of the last arc are not reduced below 360, so the
    // arcs are compared, not the lines.
    CKessraJob lone({c.options}, c.selection);
    CKessraJob extended({c.options}, c.extended);
    CBuiltWave loneWave = BuildWave(lone, true);
    CBuiltWave extendedWave = BuildWave(extended, true);
    ASSERT_EQ(extendedWave.arcs.size(), loneWave.arcs.size() + 1) << c.what;
    for (size_t k = 0; k < loneWave.arcs.size(); ++k) {
      std::string where = std::string(c.what) + ", arc " + std::to_string(k);
      ExpectSameArcs(loneWave.arcs[k], extendedWave.arcs[k], where);
    }
  }
}

TEST(KessraWave, WidthOfOneDiameterOnLegsAndArcsCentersTheArcsOnThePath) {
  const char* selections[] = {
      "hp1- 0 0\r\nhp2- 30 0\r\nhp3- 30 40\r\n",
      "hp1- 0 0\r\nhp2- 40 0\r\nhp3- 40 30\r\nci 40 50 20 270 90 1 0\r\n",  // forward arc
      "hp1- 40 70\r\nci 40 50 20 270 90 1 0\r\n",                           // backward arc
  };
  for (const char* selection : selections) {
    CKessraJob fixture({"/N8-3-1.5"}, selection);
    CBuiltWave wave = BuildWave(fixture, true);
    const std::vector<CPitchPoint>& marks = fixture.Doc().m_marks;
    ASSERT_EQ(wave.arcs.size(), marks.size()) << selection;
    for (size_t k = 0; k < marks.size(); ++k) {
      const CWaveArc& arc = wave.arcs[k];
      for (const CPoint2D& p : {arc.m_arrival, arc.m_departure}) {
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << selection << k;
      }
      ASSERT_TRUE(std::isfinite(arc.m_startAngle) && std::isfinite(arc.m_endAngle)) << selection << k;
      EXPECT_EQ(arc.m_center, CPoint2D(marks[k].m_point.x, marks[k].m_point.y));
    }
  }
}

// On a picked leg the arcs of a width of one diameter are those of a
// selected segment of the same geometry.
TEST(KessraWave, WidthOfOneDiameterOnALegMatchesASegment) {
  CKessraJob leg({"/N10-3-1.5"}, "hp1- 0 0\r\nhp2- 0 40\r\n");
  CKessraJob segment({"/N10-3-1.5"}, " 0 0 0 40\r\n");
  CBuiltWave legWave = BuildWave(leg, true);
  CBuiltWave segmentWave = BuildWave(segment, true);
  ASSERT_EQ(legWave.arcs.size(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    ExpectSameArcs(legWave.arcs[k], segmentWave.arcs[k], "arc " + std::to_string(k));
  }
}

// A width a hair below one diameter puts the left points a hair to the right
// of the path; far from the origin rounding makes them one with the right
// points, near it not. The arcs on both kinds of point must still lie the
// same way round, as those of exactly one diameter do.
TEST(KessraWave, WidthJustBelowOneDiameterDrawsTheWaveOfOneDiameter) {
  const char* selection = "hp1- -3000 -4000\r\nhp2- 3000 4000\r\n";
  CKessraJob below({"/N2000-1.9999999999999-1"}, selection);
  CKessraJob exact({"/N2000-2-1"}, selection);
  CBuiltWave belowWave = BuildWave(below, true);
  CBuiltWave exactWave = BuildWave(exact, true);
  const std::vector<CPitchPoint>& marks = below.Doc().m_marks;
  ASSERT_EQ(marks.size(), 5u);
  ASSERT_TRUE(SamePoint(marks[0].m_left, marks[0].m_right));   // at (-2400, -3200)
  ASSERT_FALSE(SamePoint(marks[2].m_left, marks[2].m_right));  // at the origin
  ASSERT_EQ(belowWave.arcs.size(), exactWave.arcs.size());
  for (size_t k = 0; k < belowWave.arcs.size(); ++k) {
    ExpectSameArcs(belowWave.arcs[k], exactWave.arcs[k], "arc " + std::to_string(k));
  }
}

// A number as option text that reads back to the very same double.
std::string ExactText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// The double k units in the last place above x (below it for a negative k).
double UnitsAway(double x, int k) {
  for (int n = 0; n < (k < 0 ? -k : k); ++n) x = std::nextafter(x, k < 0 ? -HUGE_VAL : HUGE_VAL);
  return x;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::vector<std::string> Lines(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A number as the result file writes it, with six decimals; in millionths.
bool IsWrittenNumber(const std::string& word) {
  return word.find('.') != std::string::npos && word.find_first_not_of("-0123456789.") == std::string::npos;
}
long long Millionths(std::string word) {
  word.erase(word.find('.'), 1);
  return std::stoll(word);
}

// Whether two written numbers are the same or one unit apart in their last
// digit; angles whole turns aside.
bool SameToTheLastDigit(const std::string& a, const std::string& b, bool isAngle) {
  long long difference = Millionths(a) - Millionths(b);
  if (isAngle) {
    const long long turn = 360000000;
    difference %= turn;
    if (difference > turn / 2) difference -= turn;
    if (difference < -turn / 2) difference += turn;
  }
  return difference >= -1 && difference <= 1;
}

// Whether the result `actual` draws what `expected` draws: line by line the
// same words, a number perhaps one unit off in its last digit (a zero
// perhaps written -0.000000), an arc's angles the same modulo 360.
::testing::AssertionResult SameFigures(const std::string& actual, const std::string& expected) {
  std::vector<std::string> actualLines = Lines(actual), expectedLines = Lines(expected);
  if (actualLines.size() != expectedLines.size()) {
    return ::testing::AssertionFailure() << actualLines.size() << " lines, not " << expectedLines.size();
  }
  for (size_t n = 0; n < actualLines.size(); ++n) {
    std::vector<std::string> a = Words(actualLines[n]), e = Words(expectedLines[n]);
    bool same = a.size() == e.size();
    for (size_t k = 0; same && k < a.size(); ++k) {
      bool isAngle = e[0] == "ci" && (k == 4 || k == 5);
      same = IsWrittenNumber(a[k]) && IsWrittenNumber(e[k]) ? SameToTheLastDigit(a[k], e[k], isAngle) : a[k] == e[k];
    }
    if (!same) {
      return ::testing::AssertionFailure()
             << "line " << n + 1 << ": \"" << actualLines[n] << "\", not \"" << expectedLines[n] << "\"";
    }
  }
  return ::testing::AssertionSuccess();
}

std::vector<std::string> MessageTexts(const CJobRun& run) {
  std::vector<std::string> texts;
  for (const CCapturedMessage& message : run.messages) texts.push_back(message.text);
  return texts;
}

// A width within rounding of one diameter (2r plus or minus up to 256 units
// in the last place: every count up to 16, then every fifteenth) draws the
// wave of exactly one diameter: each point's frame takes its direction from
// the path, not from the left and right points that such a width puts
// within rounding of each other. Below one diameter the frames are turned
// over, so angles may be whole turns apart.
TEST(KessraWave, WidthsWithinRoundingOfOneDiameterDrawTheWaveOfOneDiameter) {
  struct CPath {
    const char* what;
    const char* pitch;
    double radius;
    const char* selection;
  };
  const CPath paths[] = {
      {"leg at 45 degrees near (0, 1000)", "4", 1.0, "hp1- 0 1000\r\nhp2- 5 1005\r\n"},
      {"leg at 45 degrees across (0, 1000)", "3.771236166328254", 1.0, "hp1- -4 996\r\nhp2- 4 1004\r\n"},
      {"legs at 0, 90, 200 and -60 degrees", "7", 1.5,
       "hp1- 0 0\r\nhp2- 30 0\r\nhp3- 30 30\r\nhp4- 1.81 19.74\r\nhp5- 16.81 -6.24\r\n"},
      {"legs at 23, 130, -90 and 225 degrees near (0, -900)", "6", 1.0,
       "hp1- 4.5 -876.25\r\nhp2- 44.5 -859.25\r\nhp3- 19.5 -829.25\r\nhp4- 19.5 -869.25\r\nhp5- -10.5 -899.25\r\n"},
      // So far out the left and right points round to one point.
      {"legs far from the origin", "6", 1.0,
       "hp1- 123456.789 -98765.4321\r\nhp2- 123496.789 -98748.4321\r\nhp3- 123471.789 -98718.4321\r\n"},
      {"leg whose last point is the only one on it", "10", 1.5, "hp1- 0 0\r\nhp2- 24 18\r\nhp3- 27 22\r\n"},
      {"leg, then arcs turning left and right near (0, 1000)", "8", 1.0,
       "hp1- 0 1000\r\nhp2- 30 1000\r\nci 30 1020 20 270 360 1 0\r\nci 70 1020 20 90 180 1 0\r\n"},
      {"leg, then an arc walked clockwise", "8", 1.0, "ci 40 10 20 0 90 1 0\r\nhp1- 0 30\r\nhp2- 40 30\r\n"},
      {"legs, then two arcs turning left", "8", 1.0,
       "hp1- 0 0\r\nhp2- 40 0\r\nhp3- 40 30\r\nci 40 50 20 270 90 1 0\r\nci 40 90 20 270 90 1 0\r\n"},
      {"segment, then an arc", "5", 1.0, " 0 0 20 0\r\nci 20 10 10 270 360 1 0\r\n"},
  };
  for (const CPath& path : paths) {
    const double diameter = 2.0 * path.radius;
    auto options = [&](double width) {
      return std::string("/N") + path.pitch + "-" + ExactText(width) + "-" + ExactText(path.radius);
    };
    CJobRun exact = RunJob<CKessraDoc>({options(diameter)}, path.selection);
    ASSERT_TRUE(exact.resultExists) << path.what;
    ASSERT_GT(Lines(exact.result).size(), 3u) << path.what;
    for (int k = 1; k <= 256; k += k < 16 ? 1 : 15) {
      bool same = true;
      for (double width : {UnitsAway(diameter, -k), UnitsAway(diameter, k)}) {
        CJobRun run = RunJob<CKessraDoc>({options(width)}, path.selection);
        std::string where = std::string(path.what) + ", " + options(width);
        EXPECT_EQ(MessageTexts(run), MessageTexts(exact)) << where;
        ::testing::AssertionResult figures = SameFigures(run.result, exact.result);
        EXPECT_TRUE(figures) << where;
        same = same && figures;
      }
      if (!same) break;  // one width tells; the rest would only repeat it
    }
  }
}

TEST(KessraWave, WidthCheckComparesTheHalfDiagonalWithTheRadius) {
  // Width 3 less one diameter 3 is 0; half the pitch 3 equals the radius.
  CJobRun run = RunJob<CKessraDoc>({"/N3-3-1.5"}, "hp1- 0 0\r\nhp2- 40 0\r\n");
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_EQ(run.messages[0].text, kessra_messages::kWidthTooNarrow);
  EXPECT_EQ(run.messages[0].icon, platform::MessageIcon::kError);
  EXPECT_TRUE(run.resultExists && run.result.empty());
  CJobRun wider = RunJob<CKessraDoc>({"/N3.0001-3-1.5"}, "hp1- 0 0\r\nhp2- 40 0\r\n");
  EXPECT_TRUE(wider.messages.empty());
}

TEST(KessraWave, WithoutArcsOnlyTheCommentIsWritten) {
  for (const char* selection : {"hp1- 0 0\r\nhp2- 4 0\r\n", "hp1- 0 0\r\n", ""}) {
    CJobRun run = RunJob<CKessraDoc>({"/N10-7-1.5"}, selection);
    EXPECT_TRUE(run.messages.empty()) << selection;
    std::string format = kessra_messages::kWaveComment;
    EXPECT_EQ(run.result.substr(0, format.find('%')), format.substr(0, format.find('%'))) << selection;
    EXPECT_EQ(run.result.find('\n'), run.result.size() - 1) << selection;  // one line
  }
}

TEST(KessraWave, DiagonalTooShortStopsTheJob) {
  // The far half-diagonal (right point to the next left point) is too short
  // here while the near one is long enough.
  for (const char* selection :
       {"hp1- 0 0\r\nhp2- 10 0\r\nhp3- 0 0.5\r\n", "hp1- 0 0\r\nhp2- 7 0\r\nhp3- 3 -4\r\nhp4 33 -4\r\n"}) {
    CJobRun run = RunJob<CKessraDoc>({"/N10-7-1.5"}, selection);
    ASSERT_EQ(run.messages.size(), 1u) << selection;
    EXPECT_EQ(run.messages[0].text, kessra_messages::kDiagonalTooShort) << selection;
    EXPECT_TRUE(run.resultExists && run.result.empty()) << selection;
  }
}

}  // namespace
