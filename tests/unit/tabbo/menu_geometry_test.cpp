#include "tabbo/menu_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(MenuGeometry, NinePointFontAtNinetySixDotsPerInch) {
  const double scale = MenuScale(-12);
  // One unit in the last place below 12/17.
  EXPECT_LT(scale, 12.0 / 17.0);
  EXPECT_EQ(std::nextafter(scale, 1.0), 12.0 / 17.0);

  CMenuLayout layout = LayOutMenu(-12);
  EXPECT_EQ(layout.tabWidth, 262);
  EXPECT_EQ(layout.tabHeight, 282);
  EXPECT_EQ(layout.buttonSide, 84);
  const int xs[3] = {3, 90, 177};
  const int ys[3] = {21, 107, 194};  // 107, not 108: each product truncated on its own
  for (int k = 0; k < kButtonsPerTab; ++k) {
    EXPECT_EQ(layout.buttonOrigins[k].x, xs[k % 3]) << "position " << k + 1;
    EXPECT_EQ(layout.buttonOrigins[k].y, ys[k / 3]) << "position " << k + 1;
  }
}

TEST(MenuGeometry, OtherFontHeights) {
  CMenuLayout layout = LayOutMenu(-17);  // scale 1: the design units themselves, or one below
  EXPECT_LE(layout.tabWidth, 372);
  EXPECT_GE(layout.tabWidth, 371);
  EXPECT_EQ(LayOutMenu(0).tabWidth, 0);
  // An absurd height gives clamped sizes, not undefined conversions.
  EXPECT_EQ(LayOutMenu(-2147483647 - 1).tabWidth, 2147483647);
  EXPECT_EQ(ScaleDesignLength(-0.5, 5), -2);  // toward zero
}

TEST(MenuGeometry, CaptionAnchorAndPosition) {
  CPixelPoint anchor = CaptionAnchor({0, 0, 84, 84});
  EXPECT_EQ(anchor.x, 42);
  EXPECT_EQ(anchor.y, 63);
  CPixelPoint normal = CaptionPosition(anchor, -12, false);
  EXPECT_EQ(normal.x, 42);
  EXPECT_EQ(normal.y, 63 + 12);
  CPixelPoint pressed = CaptionPosition(anchor, -12, true);
  EXPECT_EQ(pressed.x, 40);
  EXPECT_EQ(pressed.y, 73);

  // The quarter is taken first: 3 * (85 / 4) = 63, not 3 * 85 / 4 = 63.75.
  anchor = CaptionAnchor({10, 20, 85, 87});
  EXPECT_EQ(anchor.x, 10 + 42);
  EXPECT_EQ(anchor.y, 20 + 63);
}

TEST(MenuGeometry, PictureRectangleNormalAndPressed) {
  CPixelRect normal = PictureRect(84, 84, false);
  EXPECT_EQ(normal.left, 8);
  EXPECT_EQ(normal.top, 7);
  EXPECT_EQ(normal.width, 70);
  EXPECT_EQ(normal.height, 42);
  CPixelRect pressed = PictureRect(84, 84, true);
  EXPECT_EQ(pressed.left, 7);
  EXPECT_EQ(pressed.top, 5);
  EXPECT_EQ(pressed.width, 70);
  EXPECT_EQ(pressed.height, 42);
}

}  // namespace
