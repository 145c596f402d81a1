#include "frame/point2d.h"

#include <gtest/gtest.h>

namespace {

TEST(Point2D, RotateTurnsCounterClockwiseBySineAndCosine) {
  const struct {
    double sine, cosine;
    CPoint2D expected;
  } cases[] = {
      {0.0, 1.0, CPoint2D(2, 3)},
      {1.0, 0.0, CPoint2D(-3, 2)},
      {0.0, -1.0, CPoint2D(-2, -3)},
      {-1.0, 0.0, CPoint2D(3, -2)},
  };
  for (const auto& c : cases) {
    CPoint2D turned = Rotate(CPoint2D(2, 3), c.sine, c.cosine);
    EXPECT_EQ(turned.x, c.expected.x) << c.sine << " " << c.cosine;
    EXPECT_EQ(turned.y, c.expected.y) << c.sine << " " << c.cosine;
  }
}

}  // namespace
