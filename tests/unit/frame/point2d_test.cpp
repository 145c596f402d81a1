/*
 * Checks CPoint2D's rotation by a given sine and cosine, its equality, its negation and the text
 * the test printer gives it.
 */
#include "frame/point2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/point2d_printer.h"

namespace {

// Quarter turns with exact sines and cosines, so equality can be exact. For (2, 3) with sine 1 and
// cosine 0, the result is (2·0 − 3·1, 2·1 + 3·0) = (−3, 2).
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
    EXPECT_EQ(turned, c.expected) << c.sine << " " << c.cosine;
  }
}

// Points are equal as their coordinates are: 0 and -0 alike, no NaN equal
// to anything; the opposite vector turns every sign.
TEST(Point2D, EqualityAndOpposite) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(CPoint2D(0.0, -0.0), CPoint2D());
  EXPECT_FALSE(CPoint2D(1.0, 2.0) == CPoint2D(1.0, 2.0000000000000004));
  EXPECT_FALSE(CPoint2D(nan, 0.0) == CPoint2D(nan, 0.0));
  EXPECT_EQ(-CPoint2D(1.5, -2.0), CPoint2D(-1.5, 2.0));
  // Negating the origin gives -0 coordinates, which compare equal to 0 but carry the sign bit.
  EXPECT_TRUE(std::signbit((-CPoint2D()).x));
  // The printer writes -3e20 with a three-digit exponent.
  EXPECT_EQ(::testing::PrintToString(CPoint2D(0.1, -3e20)), "(0.1, -3e+020)");
}

}  // namespace
