// The wave: touching points, arc records, corners and what is written.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kessra/kessra_messages.h"
#include "tests/unit/kessra/kessra_fixture.h"

namespace {

using E = CPathElement;

// Runs the wave stages up to JoinCorners (when `join`) and returns the doc.
CKessraDoc& BuildRecords(CKessraFixture& fixture, bool join) {
  fixture.ReadChainAndLayOut();
  CKessraDoc& doc = fixture.Doc();
  EXPECT_EQ(doc.m_stop, 0);
  doc.BuildWave();
  if (join && doc.m_stop == 0) doc.JoinCorners();
  return doc;
}

double Cross(const CPoint2D& a, const CPoint2D& b) { return a.x * b.y - a.y * b.x; }

TEST(KessraWave, TangentPointTouchesOnTheSideNamedInEveryDirection) {
  CKessraFixture fixture({"/N10-7-1.5"}, nullptr);
  CKessraDoc& doc = fixture.Doc();
  doc.m_radius = 1.5;
  const CPoint2D directions[] = {{5, 0}, {-5, 0}, {0, 5}, {0, -5}, {3, 4}, {-3, -4}, {-4, 3}};
  for (const CPoint2D& v : directions) {
    for (int side = 1; side <= 2; ++side) {
      CPoint2D t = doc.TangentPoint(v, side);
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
  CPoint2D plusX = doc.TangentPoint(CPoint2D(5, 0), 2);
  EXPECT_EQ(plusX.x, t);
  EXPECT_EQ(plusX.y, -std::sqrt(2.25 - t * t));
}

TEST(KessraWave, MapToFrame) {
  CPoint2D up = CKessraDoc::MapToFrame(CPoint2D(1, 2), CPoint2D(0, 3));
  EXPECT_EQ(up.x, -2.0);
  EXPECT_EQ(up.y, 1.0);
  CPoint2D none = CKessraDoc::MapToFrame(CPoint2D(1, 2), CPoint2D(0, 0));  // taken as +x
  EXPECT_EQ(none.x, 1.0);
  EXPECT_EQ(none.y, 2.0);
}

// The worked example: a segment from (0, 0) to (40, 0), pitch 10, width 7,
// radius 1.5.
TEST(KessraWave, StraightSegmentRecords) {
  CKessraFixture fixture({"/N10-7-1.5"}, " 0 0 40 0\r\n");
  CKessraDoc& doc = BuildRecords(fixture, true);
  ASSERT_EQ(doc.m_elements.size(), 5u);  // the start record and four arcs
  double root29 = std::sqrt(29.0);
  double t = 2.25 / root29, h = std::sqrt(2.25 - t * t);
  double along = (5 * t + 2 * h) / root29, across = (5 * h - 2 * t) / root29;
  double alpha = std::atan2(across, along) * 180.0 / 3.14159265;
  struct Expected {
    double cx, cy, arrivalX, arrivalY, departureX, departureY, start, end;
  };
  const Expected expected[] = {
      {5, 2, 5 - along, 2 + across, 5 + along, 2 + across, alpha, 180 - alpha},
      {15, -2, 15 - along, -2 - across, 15 + along, -2 - across, 180 + alpha, 360 - alpha},
      {25, 2, 25 - along, 2 + across, 25 + along, 2 + across, alpha, 180 - alpha},
      {35, -2, 35 - along, -2 - across, 35 + along, -2 - across, 180 + alpha, 360 - alpha},
  };
  for (size_t k = 0; k < 4; ++k) {
    const double* slot = doc.m_elements[k + 1].m_slot;
    const Expected& x = expected[k];
    EXPECT_NEAR(slot[E::kCenterX], x.cx, 1e-12) << k;
    EXPECT_NEAR(slot[E::kCenterY], x.cy, 1e-12) << k;
    EXPECT_EQ(slot[E::kRadius], 1.5) << k;
    EXPECT_NEAR(slot[E::kArrivalX], x.arrivalX, 1e-12) << k;
    EXPECT_NEAR(slot[E::kArrivalY], x.arrivalY, 1e-12) << k;
    EXPECT_NEAR(slot[E::kDepartureX], x.departureX, 1e-12) << k;
    EXPECT_NEAR(slot[E::kDepartureY], x.departureY, 1e-12) << k;
    EXPECT_NEAR(slot[E::kStartAngle], x.start, 1e-6) << k;
    EXPECT_NEAR(slot[E::kEndAngle], x.end, 1e-6) << k;
    EXPECT_EQ(slot[E::kMarkElement], 0.0) << k;
  }
  // The line between arcs 0 and 1 crosses the path halfway, at (10, 0).
  const double* arc0 = doc.m_elements[1].m_slot;
  const double* arc1 = doc.m_elements[2].m_slot;
  EXPECT_NEAR((arc0[E::kDepartureX] + arc1[E::kArrivalX]) / 2, 10.0, 1e-12);
  EXPECT_NEAR((arc0[E::kDepartureY] + arc1[E::kArrivalY]) / 2, 0.0, 1e-12);
}

TEST(KessraWave, CornerBetweenTwoLegs) {
  CKessraFixture fixture({"/N10-7-1.5"}, "hp1- 0 0\r\nhp2- 30 0\r\nhp3- 30 40\r\n");
  CKessraDoc& doc = BuildRecords(fixture, false);
  std::vector<E> before = doc.m_elements;
  doc.JoinCorners();
  ASSERT_EQ(doc.m_elements.size(), 8u);
  const double* third = doc.m_elements[3].m_slot;
  const double* fourth = doc.m_elements[4].m_slot;
  EXPECT_EQ(third[E::kCenterX], 25.0);
  EXPECT_NEAR(third[E::kCenterY], 2.0, 1e-12);
  EXPECT_NEAR(fourth[E::kCenterX], 32.0, 1e-12);
  EXPECT_EQ(fourth[E::kCenterY], 5.0);
  EXPECT_NEAR(third[E::kDepartureX], 25.0, 1e-12);
  EXPECT_NEAR(third[E::kDepartureY], 3.5, 1e-12);
  // Angles carry the error of pi taken as 3.14159265: 1e-7 degrees.
  EXPECT_NEAR(third[E::kStartAngle], 90.0, 1e-6);
  EXPECT_NEAR(fourth[E::kArrivalX], 32.0, 1e-12);
  EXPECT_NEAR(fourth[E::kArrivalY], 3.5, 1e-12);
  EXPECT_NEAR(fourth[E::kStartAngle], 630.0, 1e-6);
  // The other ends of both arcs, and every other record, stay as built.
  EXPECT_EQ(third[E::kEndAngle], before[3].m_slot[E::kEndAngle]);
  EXPECT_EQ(fourth[E::kEndAngle], before[4].m_slot[E::kEndAngle]);
  for (size_t k : {0u, 1u, 2u, 5u, 6u, 7u}) {
    for (int s = 0; s < E::kSlotCount; ++s) EXPECT_EQ(doc.m_elements[k].m_slot[s], before[k].m_slot[s]) << k;
  }
}

void ExpectSameArcs(const E& a, const E& b, const std::string& where) {
  for (int s : {int{E::kArrivalX}, int{E::kArrivalY}, int{E::kDepartureX}, int{E::kDepartureY}, int{E::kCenterX},
                int{E::kCenterY}}) {
    EXPECT_NEAR(a.m_slot[s], b.m_slot[s], 1e-9) << where << " slot " << s;
  }
  for (int s : {int{E::kStartAngle}, int{E::kEndAngle}}) {
    // Within the error of pi taken as 3.14159265.
    EXPECT_NEAR(std::remainder(a.m_slot[s] - b.m_slot[s], 360.0), 0.0, 1e-6) << where << " slot " << s;
  }
}

// Where two segments meet in a straight line heading -x (width of one
// diameter, so the centres lie on one horizontal line), the corner gives
// the arcs of the straight wave: the touching point lies on the side named.
TEST(KessraWave, StraightJointHeadingMinusXKeepsTheStraightWave) {
  CKessraFixture joint({"/N10-3-1.5"}, "hp1- 40 0\r\n 40 0 20 0\r\n 20 0 0 0\r\n");
  CKessraFixture whole({"/N10-3-1.5"}, "hp1- 40 0\r\n 40 0 0 0\r\n");
  CKessraDoc& jointDoc = BuildRecords(joint, true);
  CKessraDoc& wholeDoc = BuildRecords(whole, true);
  EXPECT_TRUE(joint.Messages().empty());
  ASSERT_EQ(jointDoc.m_elements.size(), wholeDoc.m_elements.size());
  for (size_t k = 1; k < jointDoc.m_elements.size(); ++k) {
    ExpectSameArcs(jointDoc.m_elements[k], wholeDoc.m_elements[k], "record " + std::to_string(k));
  }
}

// A picked leg carrying only the path's last point is set up as if the
// path ran straight on for one more pitch.
TEST(KessraWave, SinglePointAtThePathsEndContinuesStraight) {
  CKessraFixture shortEnd({"/N10-7-1.5"}, "hp1- 0 0\r\nhp2- 30 0\r\nhp3- 30 6\r\n");
  CKessraFixture longEnd({"/N10-7-1.5"}, "hp1- 0 0\r\nhp2- 30 0\r\nhp3- 30 16\r\n");
  CKessraDoc& shortDoc = BuildRecords(shortEnd, true);
  CKessraDoc& longDoc = BuildRecords(longEnd, true);
  ASSERT_EQ(shortDoc.m_elements.size(), 5u);
  ASSERT_EQ(longDoc.m_elements.size(), 6u);
  for (size_t k = 1; k < 5; ++k) {
    ExpectSameArcs(shortDoc.m_elements[k], longDoc.m_elements[k], "record " + std::to_string(k));
  }
}

TEST(KessraWave, WidthOfOneDiameterOnLegsAndArcsCentresTheArcsOnThePath) {
  const char* selections[] = {
      "hp1- 0 0\r\nhp2- 30 0\r\nhp3- 30 40\r\n",
      "hp1- 0 0\r\nhp2- 40 0\r\nhp3- 40 30\r\nci 40 50 20 270 90 1 0\r\n",  // forward arc
      "hp1- 40 70\r\nci 40 50 20 270 90 1 0\r\n",                              // backward arc
  };
  for (const char* selection : selections) {
    CKessraFixture fixture({"/N8-3-1.5"}, selection);
    CKessraDoc& doc = BuildRecords(fixture, true);
    ASSERT_EQ(doc.m_elements.size(), doc.m_marks.size() + 1) << selection;
    for (size_t k = 1; k < doc.m_elements.size(); ++k) {
      const double* slot = doc.m_elements[k].m_slot;
      for (int s = 0; s < E::kSlotCount; ++s) ASSERT_TRUE(std::isfinite(slot[s])) << selection << k;
      EXPECT_EQ(slot[E::kCenterX], doc.m_marks[k - 1].m_slot[CPitchPoint::kX]);
      EXPECT_EQ(slot[E::kCenterY], doc.m_marks[k - 1].m_slot[CPitchPoint::kY]);
    }
  }
}

// On a picked leg the arcs of a width of one diameter are those of a
// selected segment of the same geometry.
TEST(KessraWave, WidthOfOneDiameterOnALegMatchesASegment) {
  CKessraFixture leg({"/N10-3-1.5"}, "hp1- 0 0\r\nhp2- 0 40\r\n");
  CKessraFixture segment({"/N10-3-1.5"}, " 0 0 0 40\r\n");
  CKessraDoc& legDoc = BuildRecords(leg, true);
  CKessraDoc& segmentDoc = BuildRecords(segment, true);
  ASSERT_EQ(legDoc.m_elements.size(), 5u);
  for (size_t k = 1; k < 5; ++k) {
    ExpectSameArcs(legDoc.m_elements[k], segmentDoc.m_elements[k], "record " + std::to_string(k));
  }
}

TEST(KessraWave, WidthCheckComparesTheHalfDiagonalWithTheRadius) {
  // Width 3 less one diameter 3 is 0; half the pitch 3 equals the radius.
  JobRun run = RunJob<CKessraDoc>({"/N3-3-1.5"}, "hp1- 0 0\r\nhp2- 40 0\r\n");
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_EQ(run.messages[0].text, kessra_messages::kWidthTooNarrow);
  EXPECT_EQ(run.messages[0].icon, MessageIcon::kError);
  EXPECT_FALSE(run.resultExists);
  JobRun wider = RunJob<CKessraDoc>({"/N3.0001-3-1.5"}, "hp1- 0 0\r\nhp2- 40 0\r\n");
  EXPECT_TRUE(wider.messages.empty());
}

TEST(KessraWave, WithoutArcsOnlyTheCommentIsWritten) {
  for (const char* selection : {"hp1- 0 0\r\nhp2- 4 0\r\n", "hp1- 0 0\r\n", ""}) {
    JobRun run = RunJob<CKessraDoc>({"/N10-7-1.5"}, selection);
    EXPECT_TRUE(run.messages.empty()) << selection;
    std::string format = kessra_messages::kWaveComment;
    EXPECT_EQ(run.result.substr(0, format.find('%')), format.substr(0, format.find('%'))) << selection;
    EXPECT_EQ(run.result.find('\n'), run.result.size() - 1) << selection;  // one line
  }
}

TEST(KessraWave, DiagonalTooShortStopsTheJob) {
  // The far half-diagonal (right point to the next left point) is too short
  // here while the near one is long enough.
  for (const char* selection : {"hp1- 0 0\r\nhp2- 10 0\r\nhp3- 0 0.5\r\n",
                                "hp1- 0 0\r\nhp2- 7 0\r\nhp3- 3 -4\r\nhp4 33 -4\r\n"}) {
    JobRun run = RunJob<CKessraDoc>({"/N10-7-1.5"}, selection);
    ASSERT_EQ(run.messages.size(), 1u) << selection;
    EXPECT_EQ(run.messages[0].text, kessra_messages::kDiagonalTooShort) << selection;
    EXPECT_FALSE(run.resultExists) << selection;
  }
}

}  // namespace
