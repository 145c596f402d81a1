/*
 * Checks that DescribeMenu turns settings, read line by line, into one view per tab that carries
 * the nine-point layout sizes together with each button's rectangle, colors, texts, caption point
 * and picture rectangle.
 */
#include "tabbo/menu_view.h"

#include <gtest/gtest.h>

#include <string>

#include "tabbo/menu_settings.h"
#include "tests/unit/tabbo/tabbo_test_support.h"

namespace {

using namespace tabbo_test;

TEST(CMenuView, DescribesEachTabWithTabbosGeometry) {
  CSettingsReader reader;
  for (const std::string& line : {kTabName + "3 Third", kButtonColor + " 255 0 0", kTextColor + " 0 0 255",
                                  kButtonNumber + " 35", kCaption + " Five", kPicture + " five.bmp"}) {
    reader.ApplyLine(line);
  }
  CMenuView view = DescribeMenu(reader.Settings());
  EXPECT_EQ(view.tabWidth, 262);
  EXPECT_EQ(view.tabHeight, 282);
  EXPECT_EQ(view.tabs[3].name, "Third");
  // Entry 35 is tab 3, position 5, since entries count as tab times ten plus position
  // (EntryIndex(1, 2) is 12); buttons[4] is position 5 counted from zero, the centre of the
  // three-by-three grid, so its origin is (90, 107).
  const CMenuButtonView& button = view.tabs[3].buttons[4];  // position 5: the middle, entry 35
  EXPECT_EQ(button.rect.left, 90);
  EXPECT_EQ(button.rect.top, 107);
  EXPECT_EQ(button.rect.width, 84);
  EXPECT_EQ(button.buttonColor, MakeRgb(255, 0, 0));
  EXPECT_EQ(button.textColor, MakeRgb(0, 0, 255));
  EXPECT_EQ(button.caption, "Five");
  EXPECT_EQ(button.picture, "five.bmp");
  // The caption point is the button origin plus the anchor (42, 63) of an 84-pixel square, with 12
  // more down for the unpressed font height.
  EXPECT_EQ(button.captionPosition.x, 90 + 42);
  EXPECT_EQ(button.captionPosition.y, 107 + 63 + 12);
  EXPECT_EQ(button.pictureRect.left, 90 + 8);
  EXPECT_EQ(button.pictureRect.top, 107 + 7);
  EXPECT_EQ(button.pictureRect.width, 70);
  // Tab 0 comes before any color line, so it keeps the button face.
  EXPECT_EQ(view.tabs[0].buttons[0].buttonColor, kDefaultButtonFace);
}

}  // namespace
