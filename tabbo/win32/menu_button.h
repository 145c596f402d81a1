// CMenuButton: one picture button of the menu. It shows a CButtonEntry on an
// owner-drawn face (button color, caption, 3-D edge, the entry's BMP picture
// stretched over it), renders its raised and its sunken face anew on every
// draw and reads the picture from disk every time, so a changed picture shows
// at the next redraw.
//
// A draw shows no message itself: a modal box opened inside a draw would
// nest inside the draws of other buttons. It keeps what it found to say (a
// picture missing or unusable) and posts kShowMessagesMessage to the parent,
// which shows the messages one box at a time once the drawing is over.
//
// The user acts on it: a double click writes the launch form of "Zep0.bat"
// and ends the menu with the OK result; a right click checks the command
// file and, once the button has been drawn pressed since its entry was set,
// opens the command file in the entry's editing program.
#ifndef TABBO_WIN32_MENU_BUTTON_H_
#define TABBO_WIN32_MENU_BUTTON_H_

#include <windows.h>

#include <string>
#include <vector>

#include "frame/file_access.h"
#include "platform/platform.h"
#include "tabbo/bmp_picture.h"
#include "tabbo/button_entry.h"
#include "tabbo/win32/gdi.h"

// Posted by a button to its parent when it has messages to show
// (CMenuButton::TakeMessages).
inline constexpr UINT kShowMessagesMessage = WM_APP + 1;

class CMenuButton {
 public:
  // A message a draw found to show, with the error or warning icon.
  struct CPendingMessage {
    std::string text;  // code page 932
    platform::MessageIcon icon;
    bool endsMenu;  // after it, the menu ends with the cancel result
  };

  CMenuButton() = default;
  ~CMenuButton() = default;
  CMenuButton(const CMenuButton&) = delete;
  CMenuButton& operator=(const CMenuButton&) = delete;

  // Creates the button window as a child of `parent` with window text
  // `caption` (code page 932, never drawn), `style` plus owner drawing, the
  // bounding box of `region` (button coordinates) moved to (`x`, `y`), and a
  // copy of `region` as its window region; shows `entry`, whose picture it
  // also looks for in `settingsFolder` (MenuPicturePath). Returns false when
  // the window could not be created.
  bool CreateInRegion(const std::string& caption, DWORD style, int x, int y, HRGN region, HWND parent, int id,
                      CButtonEntry entry, std::string settingsFolder);

  // Shows `entry` from the next draw on, as if the button were new: the next
  // draw shows the raised face, the button is no longer armed for editing, and
  // a picture problem is reported again; messages not yet taken are dropped.
  // Does not redraw.
  void SetEntry(CButtonEntry entry);

  // Draws the button for the parent's WM_DRAWITEM.
  void DrawItem(const DRAWITEMSTRUCT& item);

  // Whether draws have found messages that were not yet taken.
  bool HasMessages() const { return !m_pending.empty(); }

  // Hands over the messages the draws have found since the last call, in the
  // order found.
  std::vector<CPendingMessage> TakeMessages();

 private:
  static LRESULT CALLBACK SubclassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR self);
  void OnLButtonDblClk();
  void OnRButtonDown();

  gdi::CScopedBitmap BuildFace(HDC screen, HDC memory, int width, int height, bool raised);
  void DrawCaption(HDC context, bool raised);
  void DrawEdges(HDC context, HRGN region, bool raised);
  void PaintButton(HDC screen, int width, int height, UINT state);
  bool LoadPicture(CBmpPicture& picture);
  void ShowMessage(const std::string& text, platform::MessageIcon icon);
  void QueueMessage(const std::string& text, platform::MessageIcon icon, bool endsMenu);

  HWND m_hWnd = nullptr;
  bool m_armed = false;      // once drawn pressed since the last SetEntry: right click edits
  bool m_drawnOnce = false;  // false until the first draw after creation or SetEntry
  CButtonEntry m_entry;
  int m_textX = 0;  // the caption anchor, before the font height is added
  int m_textY = 0;
  gdi::CScopedRegion m_region;  // the button's own copy of its window region
  gdi::CScopedBitmap m_pressedFace;
  gdi::CScopedBitmap m_normalFace;
  // The format message shows once per entry: the box it opens takes the
  // focus, the button redraws when it comes back, and a message on every
  // draw would open the box again and again.
  bool m_formatReported = false;
  // The picture could not be opened and the menu is ending; draws until then
  // find no further message.
  bool m_openFailed = false;
  std::vector<CPendingMessage> m_pending;  // found by draws, not yet shown
  CStdFileAccess m_files;
  std::string m_settingsFolder;  // SettingsFolder of the menu's settings file
};

#endif  // TABBO_WIN32_MENU_BUTTON_H_
