#include "dxf/dxf_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(PolylinePieces, BulgesBecomeCounterClockwiseArcs) {
  const double quarter = std::tan(std::atan(1.0) / 2);  // a quarter turn: the tangent of 22.5 degrees
  struct CCase {
    double bulge;
    CPoint2D center;
    double radius, start, end;
  } cases[] = {
      {1.0, {5, 0}, 5, 180, 360},  // half a turn to the right of the way: center on the chord
      {-1.0, {5, 0}, 5, 0, 180},   // clockwise: walked back the other way
      {quarter, {5, 5}, std::sqrt(50.0), -135, -45},
  };
  for (const CCase& c : cases) {
    size_t notFinite = 0;
    std::vector<CDxfPiece> pieces = PolylinePieces({{{{0, 0}, c.bulge}, {{10, 0}, 0}}, false}, notFinite);
    ASSERT_EQ(pieces.size(), 1u);
    const CDxfArc& arc = std::get<CDxfArc>(pieces[0]);
    EXPECT_NEAR(arc.center.x, c.center.x, 1e-12) << c.bulge;
    EXPECT_NEAR(arc.center.y, c.center.y, 1e-12) << c.bulge;
    EXPECT_NEAR(arc.radius, c.radius, 1e-12) << c.bulge;
    EXPECT_NEAR(std::remainder(arc.startDegrees - c.start, 360.0), 0.0, 1e-9) << c.bulge;
    EXPECT_NEAR(std::remainder(arc.endDegrees - c.end, 360.0), 0.0, 1e-9) << c.bulge;
  }
}

TEST(PolylinePieces, ClosedRepeatedAndOverflowingStretches) {
  size_t notFinite = 0;
  CDxfPolyline square{{{{0, 0}, 0}, {{1, 0}, 0}, {{1, 0}, 0}, {{1, 1}, 0}}, true};
  std::vector<CDxfPiece> pieces = PolylinePieces(square, notFinite);
  ASSERT_EQ(pieces.size(), 3u);  // the repeated vertex draws nothing; the closing stretch comes last
  EXPECT_EQ(std::get<CSegment>(pieces[2]).to.y, 0.0);
  EXPECT_EQ(std::get<CSegment>(pieces[2]).from.y, 1.0);
  EXPECT_EQ(notFinite, 0u);

  CDxfPolyline huge{{{{-1e308, 0}, 1e300}, {{1e308, 0}, 0}}, false};
  EXPECT_TRUE(PolylinePieces(huge, notFinite).empty());
  EXPECT_EQ(notFinite, 1u);
}

}  // namespace
