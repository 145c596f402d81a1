/*
 * Runs the menu dialog and the About box. DialogProc stores the CTabboDlg pointer at WM_INITDIALOG
 * and passes each later message to HandleMessage; messages before it get FALSE and the default
 * handling. OnInitDialog reads the settings, fills the tabs, sizes the tab control and creates the
 * nine buttons on tab 0; ShowTab later swaps other entries into those same buttons. WM_DRAWITEM
 * goes to a button by control id, and kShowMessagesMessage runs the loop that takes each button's
 * queued messages and shows them in button order, ending the menu when one asks for it.
 */
#include "tabbo/win32/tabbo_dlg.h"

#include <commctrl.h>

#include <filesystem>
#include <string>
#include <utility>

#include "platform/win32/wide_text.h"
#include "tabbo/menu_geometry.h"
#include "tabbo/win32/gdi.h"
#include "tabbo/win32/menu_messages.h"
#include "tabbo/win32/resource.h"

namespace {

// "ボタン１" to "ボタン９", with a full-width digit: the window text of the
// button at `position` (never drawn).
std::string ButtonWindowText(int position) {
  return std::string("\x83\x7b\x83\x5e\x83\x93\x82") + static_cast<char>(0x4f + position);
}

HINSTANCE ProgramInstance() { return GetModuleHandleW(nullptr); }

}  // namespace

CTabboDlg::CTabboDlg(std::wstring settingsPath)
    : m_settingsPath(std::move(settingsPath)), m_hIcon(LoadIconW(ProgramInstance(), MAKEINTRESOURCEW(IDI_TABBO))) {}

INT_PTR CTabboDlg::DoModal() {
  // `this` goes in as the init parameter, which DialogProc stores in the window's user data; the
  // dialog has no owner window.
  return DialogBoxParamW(ProgramInstance(), MAKEINTRESOURCEW(IDD_TABBO_MENU), nullptr, DialogProc,
                         reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK CTabboDlg::DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(hWnd, GWLP_USERDATA, lParam);
    reinterpret_cast<CTabboDlg*>(lParam)->m_hWnd = hWnd;
  }
  CTabboDlg* dialog = reinterpret_cast<CTabboDlg*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
  return dialog == nullptr ? FALSE : dialog->HandleMessage(message, wParam, lParam);
}

INT_PTR CTabboDlg::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog();
    case WM_COMMAND:
      // Only the command id is used; the notification code is not looked at.
      return OnCommand(LOWORD(wParam));
    case WM_DRAWITEM:
      OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      // TRUE even for an id that is no button, which OnDrawItem then ignores.
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR& notice = *reinterpret_cast<const NMHDR*>(lParam);
      if (notice.idFrom != IDC_MENU_TABS || notice.code != TCN_SELCHANGE) return FALSE;
      OnSelChangeTab();
      // The notification's result goes through DWLP_MSGRESULT; returning TRUE makes the dialog
      // manager use it.
      SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, 0);
      return TRUE;
    }
    case WM_SYSCOMMAND:
      return OnSysCommand(wParam);
    case WM_PAINT:
      return OnPaint();
    case WM_QUERYDRAGICON:
      return reinterpret_cast<INT_PTR>(m_hIcon);
    case kShowMessagesMessage:
      OnShowMessages();
      return TRUE;
    default:
      return FALSE;
  }
}

// m_tab must be set before the tab loop, and the settings read before the title and tab names are
// used; after a failed read EndDialog only marks the end, so initialization still runs through and
// the dialog closes afterwards.
BOOL CTabboDlg::OnInitDialog() {
  m_tab = GetDlgItem(m_hWnd, IDC_MENU_TABS);
  ReadSettings();
  SetWindowTextW(m_hWnd, platform::WideFromCp932(m_title).c_str());
  SetDlgItemTextW(m_hWnd, IDC_SETTINGS_PATH, m_settingsPath.c_str());
  AddAboutItem();
  SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));

  for (int tab = 0; tab < kTabCount; ++tab) {
    std::wstring name = platform::WideFromCp932(m_tabNames[tab]);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = &name[0];  // never empty: a wstring holds its terminator
    SendMessageW(m_tab, TCM_INSERTITEMW, tab, reinterpret_cast<LPARAM>(&item));
  }
  // The layout follows the dialog font's height, and the tab control is sized to hold the button
  // grid.
  const CMenuLayout layout = LayOutMenu(gdi::WindowFont(m_hWnd).lfHeight);
  MoveWindow(m_tab, 0, 0, layout.tabWidth, layout.tabHeight, TRUE);
  CreateButtons(layout);
  return TRUE;
}

void CTabboDlg::ReadSettings() {
  CSettingsFile file = ReadSettingsFile(std::filesystem::path(m_settingsPath), GetSysColor(COLOR_BTNFACE));
  m_title = std::move(file.settings.m_title);
  m_tabNames = std::move(file.settings.m_tabNames);
  m_entries = std::move(file.settings.m_entries);
  if (file.problem) {
    ShowMessage(*file.problem, platform::MessageIcon::kError);
    EndWithCancel();
  }
}

void CTabboDlg::AddAboutItem() {
  HMENU systemMenu = GetSystemMenu(m_hWnd, FALSE);
  if (systemMenu == nullptr) return;
  // The pointer goes into the resource itself, whose text has no terminator, hence the wstring
  // built from `length`.
  const wchar_t* text = nullptr;
  // A length of 0 asks for a pointer to the resource's own text.
  const int length = LoadStringW(ProgramInstance(), IDS_ABOUT_ITEM, reinterpret_cast<LPWSTR>(&text), 0);
  if (length <= 0) return;
  AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(systemMenu, MF_STRING, IDM_ABOUT, std::wstring(text, static_cast<size_t>(length)).c_str());
}

void CTabboDlg::CreateButtons(const CMenuLayout& layout) {
  // Only the model of the buttons' regions: each button takes a copy.
  gdi::CScopedRegion square(CreateRectRgn(0, 0, layout.buttonSide, layout.buttonSide));
  const std::string settingsFolder = SettingsFolder(std::filesystem::path(m_settingsPath));
  // Positions 1 to 9 use indices 0 to 8 and control ids 102 to 110; every button starts with tab
  // 0's entry.
  for (int position = 1; position <= kButtonsPerTab; ++position) {
    const CPixelPoint origin = layout.buttonOrigins[position - 1];
    m_buttons[position - 1].CreateInRegion(ButtonWindowText(position), WS_CHILD | WS_VISIBLE, origin.x, origin.y,
                                           square.Get(), m_hWnd, IDC_FIRST_MENU_BUTTON + position - 1,
                                           m_entries[EntryIndex(0, position)], settingsFolder);
  }
}

// Enter (IDOK) and a double-clicked button (IDC_END_LAUNCHED) both end with IDOK; the return value
// becomes DialogProc's result.
bool CTabboDlg::OnCommand(int id) {
  switch (id) {
    case IDOK:
    case IDC_END_LAUNCHED:
      EndDialog(m_hWnd, IDOK);
      return true;
    case IDCANCEL:
    case IDC_END_CANCELED:
      EndDialog(m_hWnd, IDCANCEL);
      return true;
    default:
      return false;
  }
}

void CTabboDlg::OnDrawItem(const DRAWITEMSTRUCT& item) {
  // CtlID 105 gives index 3, the fourth button; ids outside the nine, such as the tab control's,
  // are ignored.
  const int index = static_cast<int>(item.CtlID) - IDC_FIRST_MENU_BUTTON;
  if (index >= 0 && index < kButtonsPerTab) m_buttons[index].DrawItem(item);
}

void CTabboDlg::OnSelChangeTab() {
  // TCM_GETCURSEL gives -1 when no tab is selected, which the range check drops.
  const int tab = static_cast<int>(SendMessageW(m_tab, TCM_GETCURSEL, 0, 0));
  if (tab >= 0 && tab < kTabCount) ShowTab(tab);
}

void CTabboDlg::ShowTab(int tab) {
  for (int position = 1; position <= kButtonsPerTab; ++position) {
    // SetEntry does not redraw; the RedrawWindow below brings every button to its new entry.
    m_buttons[position - 1].SetEntry(m_entries[EntryIndex(tab, position)]);
  }
  // The dialog does not clip its children: the buttons repaint with it.
  RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool CTabboDlg::OnSysCommand(WPARAM command) {
  // The system uses the low four bits of system commands, so they are masked off before the
  // comparison.
  if ((command & 0xFFF0) != IDM_ABOUT) return false;
  CTabboAboutDlg().DoModal(m_hWnd);
  return true;
}

bool CTabboDlg::OnPaint() {
  // Draws only the minimized icon; otherwise returning false leaves the painting to the default
  // handling.
  if (!IsIconic(m_hWnd)) return false;
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(m_hWnd, &paint);
  SendMessageW(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  RECT client{};
  GetClientRect(m_hWnd, &client);
  // Centers the icon, rounding up: a client width of 36 and an icon of 32 give (36 - 32 + 1) / 2 =
  // 2.
  const int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
  const int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
  DrawIcon(dc, x, y, m_hIcon);
  EndPaint(m_hWnd, &paint);
  return true;
}

void CTabboDlg::OnShowMessages() {
  // A box opened while another is open would nest inside it; the loop below
  // shows what comes in meanwhile once the open box is closed.
  if (m_showingMessages) return;
  m_showingMessages = true;
  // The draws still due come first, so that every button has found its
  // messages and the boxes follow in button order.
  RedrawWindow(m_hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  // Repeats until a pass shows nothing or a message ends the menu.
  while (ShowMessagesInButtonOrder()) {
  }
  m_showingMessages = false;
}

bool CTabboDlg::ShowMessagesInButtonOrder() {
  bool shown = false;
  for (CMenuButton& button : m_buttons) {
    if (!button.HasMessages()) continue;
    // Once the menu ends, the later buttons' messages stay queued and are never shown.
    if (!ShowButtonMessages(button)) return false;
    shown = true;
  }
  return shown;
}

bool CTabboDlg::ShowButtonMessages(CMenuButton& button) {
  // The queue is emptied before the first box opens, so draws during a box queue into a fresh list
  // for the next pass.
  for (const CMenuButton::CPendingMessage& message : button.TakeMessages()) {
    ShowMessage(message.text, message.icon);
    if (message.endsMenu) {
      // Messages still left in this taken list are dropped.
      EndWithCancel();
      return false;
    }
  }
  return true;
}

void CTabboDlg::ShowMessage(const std::string& text, platform::MessageIcon icon) {
  ShowMenuMessage(m_hWnd, text, icon);
}

void CTabboDlg::EndWithCancel() { EndDialog(m_hWnd, IDCANCEL); }

void CTabboAboutDlg::DoModal(HWND owner) {
  DialogBoxParamW(ProgramInstance(), MAKEINTRESOURCEW(IDD_TABBO_ABOUT), owner, DialogProc, 0);
}

INT_PTR CALLBACK CTabboAboutDlg::DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      // OK and Cancel both close the box; the id returned is not used by DoModal.
      if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL) return FALSE;
      EndDialog(hWnd, LOWORD(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}
