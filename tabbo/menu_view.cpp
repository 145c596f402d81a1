/*
 * Turns a settings model into plain drawing values. LayOutMenu gives the tab control's size, the
 * button side and nine button origins for the font height. The caption anchor and picture
 * rectangle are worked out once for a button at (0, 0), and every button of the five tabs gets
 * them shifted to its own origin.
 */
#include "tabbo/menu_view.h"

namespace {

CPixelPoint Moved(CPixelPoint point, CPixelPoint by) { return {point.x + by.x, point.y + by.y}; }

CPixelRect Moved(CPixelRect rect, CPixelPoint by) {
  return {rect.left + by.x, rect.top + by.y, rect.width, rect.height};
}

}  // namespace

CMenuView DescribeMenu(const CMenuSettings& settings, int fontHeight) {
  const CMenuLayout layout = LayOutMenu(fontHeight);
  const int side = layout.buttonSide;
  // Every button has the same square region, so the same face geometry.
  const CPixelPoint caption = CaptionPosition(CaptionAnchor({0, 0, side, side}), fontHeight, false);
  const CPixelRect picture = PictureRect(side, side, false);

  CMenuView view;
  view.title = settings.m_title;
  view.fontHeight = fontHeight;
  view.tabWidth = layout.tabWidth;
  view.tabHeight = layout.tabHeight;
  for (int tab = 0; tab < kTabCount; ++tab) {
    CMenuTabView& tabView = view.tabs[tab];
    tabView.name = settings.m_tabNames[tab];
    // Position 0 of a tab is never shown, so positions 1 to 9 fill buttons 0 to 8; tab 2, position
    // 1 reads entry 21 into button 0.
    for (int position = 1; position <= kButtonsPerTab; ++position) {
      const CPixelPoint origin = layout.buttonOrigins[position - 1];
      const CButtonEntry& entry = settings.m_entries[EntryIndex(tab, position)];
      CMenuButtonView& button = tabView.buttons[position - 1];
      button.rect = {origin.x, origin.y, side, side};
      button.buttonColor = entry.m_buttonColor;
      button.textColor = entry.m_textColor;
      button.caption = entry.m_caption;
      button.captionPosition = Moved(caption, origin);
      button.pictureRect = Moved(picture, origin);
      button.picture = entry.m_picture;
    }
  }
  return view;
}
