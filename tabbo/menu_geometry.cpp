/*
 * Turns the dialog font height into pixel lengths by multiplying each design length by one scale
 * factor and truncating each product. It places captions and pictures on a button face by integer
 * divisions of the face's size.
 */
#include "tabbo/menu_geometry.h"

#include <climits>
#include <cmath>

namespace {

// The double nearest to -1/17: font height to design scale.
constexpr double kFontHeightToScale = -0.058823529411764705;

constexpr int kTabWidth = 372;
constexpr int kTabHeight = 400;
constexpr int kButtonSide = 120;
constexpr int kColumns[3] = {5, 128, 251};
constexpr int kRows[3] = {30, 153, 276};

}  // namespace

double MenuScale(int fontHeight) { return fontHeight * kFontHeightToScale; }

int ScaleDesignLength(double scale, int designLength) {
  // For -12 the scale is just under 12/17, so 372 gives 262.58 and then 262, and 120 gives 84.70
  // and then 84.
  double length = std::trunc(scale * designLength);
  // Only an absurd font height gets here; the clamp keeps the conversion defined.
  if (length < INT_MIN) return INT_MIN;
  if (length > INT_MAX) return INT_MAX;
  return static_cast<int>(length);
}

CMenuLayout LayOutMenu(int fontHeight) {
  double scale = MenuScale(fontHeight);
  CMenuLayout layout{};
  layout.tabWidth = ScaleDesignLength(scale, kTabWidth);
  layout.tabHeight = ScaleDesignLength(scale, kTabHeight);
  layout.buttonSide = ScaleDesignLength(scale, kButtonSide);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      layout.buttonOrigins[row * 3 + column] = {ScaleDesignLength(scale, kColumns[column]),
                                                ScaleDesignLength(scale, kRows[row])};
    }
  }
  return layout;
}

CPixelPoint CaptionAnchor(const CPixelRect& bounds) {
  // Quartering first can differ from 3 x height / 4: a height of 86 gives 63 here, where 258 / 4
  // would give 64.
  return {bounds.left + bounds.width / 2, bounds.top + 3 * (bounds.height / 4)};
}

CPixelPoint CaptionPosition(CPixelPoint anchor, int fontHeight, bool pressed) {
  // The pressed face moves the caption two pixels up and left.
  int shift = pressed ? -2 : 0;
  return {anchor.x + shift, anchor.y - fontHeight + shift};
}

CPixelRect PictureRect(int width, int height, bool pressed) {
  CPixelRect rect{};
  rect.left = pressed ? width / 12 : width / 10;
  rect.top = pressed ? height / 15 : height / 12;
  rect.width = 5 * (width / 6);
  rect.height = height / 2;
  return rect;
}

RgbColor DefaultEdgeColor(EdgeColor color) {
  switch (color) {
    case EdgeColor::kHighlight:
      return MakeRgb(255, 255, 255);
    case EdgeColor::kShadow:
      return MakeRgb(160, 160, 160);
    case EdgeColor::kLight:
      return MakeRgb(227, 227, 227);
    case EdgeColor::kDarkShadow:
      return MakeRgb(105, 105, 105);
  }
  // Values outside the enum give black.
  return kBlack;
}
