// The menu's geometry and the fixed look of a button face, as pure functions
// of the dialog font's height, so the Windows program and the menu preview
// place everything alike.
//
// The menu is designed in units of 1/17 of the font height: a tab control of
// 372 x 400 at (0, 0), nine square buttons of 120 at a pitch of 123 in both
// directions, the top row 30 below the top (under the tab labels). Every
// product of the scale factor and a design length is truncated on its own, so
// gaps can differ by one pixel.
#ifndef TABBO_MENU_GEOMETRY_H_
#define TABBO_MENU_GEOMETRY_H_

#include <array>

#include "tabbo/button_entry.h"
#include "tabbo/menu_settings.h"

struct CPixelPoint {
  int x;
  int y;
};

struct CPixelRect {
  int left;
  int top;
  int width;
  int height;
};

// The scale factor from the dialog font's height lfHeight (negative for a
// height in points, giving a positive factor): lfHeight times the double
// nearest to -1/17, in double precision. -12 gives one unit in the last place
// below 12/17.
double MenuScale(int fontHeight);

// trunc(scale x designLength), truncated toward zero.
int ScaleDesignLength(double scale, int designLength);

struct CMenuLayout {
  int tabWidth;  // the tab control, at (0, 0)
  int tabHeight;
  int buttonSide;  // every button's window region: the square (0, 0) to (side, side)
  // The top-left corners of the buttons in the dialog's client area; index
  // k - 1 is position k (entry EntryIndex(tab, k)).
  std::array<CPixelPoint, kButtonsPerTab> buttonOrigins;
};

// The layout for the dialog font height `fontHeight`. For -12: tab control
// 262 x 282, buttons 84 x 84 at x = 3, 90, 177 and y = 21, 107, 194.
CMenuLayout LayOutMenu(int fontHeight);

// The caption anchor of a button whose region has the bounding box `bounds`,
// before the font height is added: x = left + width / 2, y = top + 3 x
// (height / 4), the quarter taken first (integer divisions).
CPixelPoint CaptionAnchor(const CPixelRect& bounds);

// Where the caption is written (text aligned bottom and center): the anchor
// moved down by -fontHeight; on the pressed face also by (-2, -2).
CPixelPoint CaptionPosition(CPixelPoint anchor, int fontHeight, bool pressed);

// Where the picture is stretched on a button face of w x h pixels: at
// (w / 10, h / 12), pressed at (w / 12, h / 15); 5 x (w / 6) wide and h / 2
// high. For 84 x 84: 70 x 42 at (8, 7), pressed at (7, 5).
CPixelRect PictureRect(int width, int height, bool pressed);

// The caption's font: the dialog font with this face and weight.
// "ＭＳ 明朝": full-width letters, an ASCII space, two kanji.
inline constexpr char kCaptionFontFace[] = "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9";
inline constexpr int kCaptionFontWeight = 500;
// The caption color of the pressed face, whatever the entry's text color.
inline constexpr RgbColor kPressedCaptionColor = MakeRgb(255, 75, 75);

// The system colors of a face's 3-D edge: COLOR_BTNHIGHLIGHT,
// COLOR_BTNSHADOW, COLOR_3DLIGHT and COLOR_3DDKSHADOW.
enum class EdgeColor { kHighlight, kShadow, kLight, kDarkShadow };

// One band of the edge: the region minus a copy of it moved by (offset,
// offset), filled with `raised` on the normal face and `sunken` on the
// pressed face.
struct CEdgeBand {
  int offset;
  EdgeColor raised;
  EdgeColor sunken;
};

// The four bands in painting order; the last two paint over the outer pixel
// of the first two.
inline constexpr std::array<CEdgeBand, 4> kEdgeBands = {{
    {+2, EdgeColor::kHighlight, EdgeColor::kDarkShadow},
    {-2, EdgeColor::kShadow, EdgeColor::kLight},
    {+1, EdgeColor::kLight, EdgeColor::kShadow},
    {-1, EdgeColor::kDarkShadow, EdgeColor::kHighlight},
}};

// Windows' usual value of each edge color, for drawings made without the
// system (the menu preview). The Windows program asks the system instead.
RgbColor DefaultEdgeColor(EdgeColor color);

#endif  // TABBO_MENU_GEOMETRY_H_
