// The menu as Tabbo draws it, described as plain values for a drawing made
// without Windows (the menu preview): for each tab its nine buttons with
// their rectangles, colors, caption and picture, from the same geometry
// functions as Tabbo's own window.
#ifndef TABBO_MENU_VIEW_H_
#define TABBO_MENU_VIEW_H_

#include <array>
#include <string>

#include "tabbo/button_entry.h"
#include "tabbo/menu_geometry.h"
#include "tabbo/menu_settings.h"

// The dialog font's height on a Windows at 96 dots per inch (9 points).
inline constexpr int kUsualFontHeight = -12;

// One button; CMenuTabView::buttons holds positions 1 to 9 at 0 to 8.
struct CMenuButtonView {
  CPixelRect rect;  // the button in the dialog's client area
  RgbColor buttonColor;
  RgbColor textColor;
  std::string caption;          // code page 932
  CPixelPoint captionPosition;  // the caption's bottom center, normal face, dialog coordinates
  CPixelRect pictureRect;       // normal face, dialog coordinates
  std::string picture;          // the entry's picture path as the file gives it
};

struct CMenuTabView {
  std::string name;  // the tab's label, code page 932; may be empty
  std::array<CMenuButtonView, kButtonsPerTab> buttons;
};

struct CMenuView {
  std::string title;  // window title, code page 932
  int fontHeight;
  int tabWidth;  // the tab control at (0, 0)
  int tabHeight;
  std::array<CMenuTabView, kTabCount> tabs;
};

// The menu for `settings` with the dialog font height `fontHeight`.
CMenuView DescribeMenu(const CMenuSettings& settings, int fontHeight = kUsualFontHeight);

#endif  // TABBO_MENU_VIEW_H_
