// The menu: a modal dialog (template 102) with five tabs and a grid of three
// by three picture buttons over the tab control. Choosing a tab loads that
// tab's nine entries into the same buttons; below the tabs a line shows the
// settings file in use. The dialog ends with the OK result after a double
// click on a button (which has written the launch form) or the Enter key, and
// with the cancel result after Escape, the close box, a settings file that
// cannot be read or a picture that cannot be opened. The messages the
// buttons' draws find are shown once the drawing is over, one box at a time
// in button order, while the menu is disabled behind it.
#ifndef TABBO_WIN32_TABBO_DLG_H_
#define TABBO_WIN32_TABBO_DLG_H_

#include <windows.h>

#include <array>
#include <string>

#include "platform/platform.h"
#include "tabbo/button_entry.h"
#include "tabbo/menu_geometry.h"
#include "tabbo/menu_settings.h"
#include "tabbo/win32/menu_button.h"

class CTabboDlg {
 public:
  // `settingsPath`: the menu settings file as the command line gave it, read
  // when the dialog opens; empty when the command line named none.
  explicit CTabboDlg(std::wstring settingsPath);
  ~CTabboDlg() = default;
  CTabboDlg(const CTabboDlg&) = delete;
  CTabboDlg& operator=(const CTabboDlg&) = delete;

  // Shows the menu and returns when it has ended: IDOK, IDCANCEL, or -1 when
  // the dialog could not be created.
  INT_PTR DoModal();

 private:
  static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  BOOL OnInitDialog();
  // Reads the settings file into the model; when it cannot be read, shows
  // the problem and ends the menu with the cancel result (the initialization
  // still runs to its end on what was read).
  void ReadSettings();
  void AddAboutItem();
  void CreateButtons(const CMenuLayout& layout);
  bool OnCommand(int id);
  void OnDrawItem(const DRAWITEMSTRUCT& item);
  void OnSelChangeTab();
  void ShowTab(int tab);
  bool OnSysCommand(WPARAM command);
  bool OnPaint();
  void OnShowMessages();
  // Shows the messages of each button that has any, in button order. True
  // when it showed some and the menu goes on: draws during the boxes may
  // have found more.
  bool ShowMessagesInButtonOrder();
  // False when a message ended the menu.
  bool ShowButtonMessages(CMenuButton& button);

  void ShowMessage(const std::string& text, platform::MessageIcon icon);
  void EndWithCancel();

  std::array<std::string, kTabCount> m_tabNames;
  std::wstring m_settingsPath;  // opened and shown as given; code page 932 only in messages
  std::string m_title;
  std::array<CMenuButton, kButtonsPerTab> m_buttons;
  std::array<CButtonEntry, kEntryCount> m_entries;
  HWND m_tab = nullptr;  // control 1003
  HICON m_hIcon;         // shared resource icon: not destroyed
  HWND m_hWnd = nullptr;
  bool m_showingMessages = false;  // a box of OnShowMessages is open
};

// The About box (template 100): the program's name, version and icon.
class CTabboAboutDlg {
 public:
  // Shows the box owned by `owner` and returns when the user has closed it.
  void DoModal(HWND owner);

 private:
  static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
};

#endif  // TABBO_WIN32_TABBO_DLG_H_
