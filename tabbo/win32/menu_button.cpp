/*
 * Draws and drives one owner-drawn menu button. CreateInRegion copies the region, fixes the
 * caption anchor from its bounding box and subclasses the window so that double and right clicks
 * reach OnLButtonDblClk and OnRButtonDown. Each WM_DRAWITEM the parent forwards goes through
 * DrawItem, which renders both faces into fresh bitmaps (fill, caption, edge bands); PaintButton
 * then copies one face to the screen and stretches the picture over it. LoadPicture stores what
 * each load decided in the entry and the flags before queuing messages, and QueueMessage posts
 * kShowMessagesMessage so the parent collects them later through TakeMessages.
 */
#include "tabbo/win32/menu_button.h"

#include <commctrl.h>
#include <shellapi.h>

#include <cwchar>
#include <string>
#include <utility>

#include "platform/win32/wide_text.h"
#include "tabbo/launch_batch.h"
#include "tabbo/menu_geometry.h"
#include "tabbo/tabbo_messages.h"
#include "tabbo/win32/menu_messages.h"
#include "tabbo/win32/resource.h"

namespace {

// kDarkShadow, and any value outside the four named ones, falls through to COLOR_3DDKSHADOW.
int SystemColorIndex(EdgeColor color) {
  switch (color) {
    case EdgeColor::kHighlight:
      return COLOR_BTNHIGHLIGHT;
    case EdgeColor::kShadow:
      return COLOR_BTNSHADOW;
    case EdgeColor::kLight:
      return COLOR_3DLIGHT;
    case EdgeColor::kDarkShadow:
      break;
  }
  return COLOR_3DDKSHADOW;
}

// Reaches the parent's OnCommand as if a control with id `command` had been clicked; lParam 0
// names no control window.
void SendCommandToParent(HWND button, int command) {
  SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
}

}  // namespace

bool CMenuButton::CreateInRegion(const std::string& caption, DWORD style, int x, int y, HRGN region, HWND parent,
                                 int id, CButtonEntry entry, std::string settingsFolder) {
  // The button keeps its own copy, so the caller may delete `region` as soon as this returns.
  m_region = gdi::CopyRegion(region);
  RECT box{};
  GetRgnBox(m_region.Get(), &box);
  // The box is given as left, top, width, height: a region from (0, 0) to (64, 64) gives {0, 0,
  // 64, 64}.
  const CPixelPoint anchor = CaptionAnchor({box.left, box.top, box.right - box.left, box.bottom - box.top});
  m_textX = anchor.x;
  m_textY = anchor.y;
  m_entry = std::move(entry);
  m_settingsFolder = std::move(settingsFolder);

  // The window covers the region's box shifted by (x, y): with that box and x = 10, y = 20 it sits
  // at (10, 20), 64 by 64.
  m_hWnd = CreateWindowExW(0, L"BUTTON", platform::WideFromCp932(caption).c_str(), style | BS_OWNERDRAW, x + box.left,
                           y + box.top, box.right - box.left, box.bottom - box.top, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (m_hWnd == nullptr) return false;
  // `this` travels as the subclass data, so the object must stay where it is while the window
  // exists.
  SetWindowSubclass(m_hWnd, SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
  // Once applied, the window region belongs to the window system.
  gdi::CScopedRegion windowRegion = gdi::CopyRegion(m_region.Get());
  // Released only on success; when SetWindowRgn fails, windowRegion still owns the copy and
  // deletes it.
  if (SetWindowRgn(m_hWnd, windowRegion.Get(), TRUE)) windowRegion.Release();
  return true;
}

void CMenuButton::SetEntry(CButtonEntry entry) {
  m_entry = std::move(entry);
  m_drawnOnce = false;
  m_armed = false;
  m_formatReported = false;
  m_openFailed = false;
  m_pending.clear();  // they speak of a picture no longer shown
}

// Every message goes on to DefSubclassProc, so the button's own handling still runs after these
// handlers.
LRESULT CALLBACK CMenuButton::SubclassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                           DWORD_PTR self) {
  CMenuButton* button = reinterpret_cast<CMenuButton*>(self);
  switch (message) {
    case WM_LBUTTONDBLCLK:
      button->OnLButtonDblClk();
      break;
    case WM_RBUTTONDOWN:
      button->OnRButtonDown();
      break;
    // WM_NCDESTROY is the window's last message: the subclass is removed and m_hWnd no longer
    // names the destroyed window.
    case WM_NCDESTROY:
      RemoveWindowSubclass(hWnd, SubclassProc, 0);
      button->m_hWnd = nullptr;
      break;
    default:
      break;
  }
  return DefSubclassProc(hWnd, message, wParam, lParam);
}

void CMenuButton::OnLButtonDblClk() {
  // The box about the batch file, if any, closes before the dialog is told to end, and the result
  // is IDOK whatever the write gave.
  ShowLaunchBatchProblem(GetParent(m_hWnd), WriteLaunchBatch(m_files, m_entry.m_command));
  SendCommandToParent(m_hWnd, IDC_END_LAUNCHED);
}

void CMenuButton::OnRButtonDown() {
  // This runs in a click, not a draw, so its message is shown at once; the command and caption
  // fall back to kSampleCommand, which the edit below then opens.
  if (!m_files.Exists(m_entry.m_command)) {
    const std::string missing = std::exchange(m_entry.m_command, kSampleCommand);
    m_entry.m_caption = kSampleCommand;  // shows at the next draw
    ShowMessage(messages::FileMissingText(missing), platform::MessageIcon::kError);
  }
  // m_armed is set only by a draw with ODS_SELECTED and cleared only by SetEntry.
  if (m_armed) {
    // Whether the editing program started is not checked: the menu stays open
    // either way.
    ShellExecuteW(GetParent(m_hWnd), L"open", platform::WideFromCp932(m_entry.m_editor).c_str(),
                  platform::WideFromCp932(m_entry.m_command).c_str(), nullptr, SW_SHOW);
  }
}

// Both faces are rebuilt on every draw; assigning them deletes the previous bitmaps. One memory DC
// serves both builds because BuildFace selects its bitmap back out before returning.
void CMenuButton::DrawItem(const DRAWITEMSTRUCT& item) {
  RECT client{};
  GetClientRect(m_hWnd, &client);
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  gdi::CScopedMemoryDc memory(item.hDC);
  if (!memory) return;
  m_normalFace = BuildFace(item.hDC, memory.Get(), width, height, true);
  m_pressedFace = BuildFace(item.hDC, memory.Get(), width, height, false);
  PaintButton(item.hDC, width, height, item.itemState);
}

// The selector is declared after `face`, so on return it puts the memory DC's previous bitmap back
// and the face leaves selected in no context, ready for PaintButton's own memory DC.
gdi::CScopedBitmap CMenuButton::BuildFace(HDC screen, HDC memory, int width, int height, bool raised) {
  gdi::CScopedBitmap face(CreateCompatibleBitmap(screen, width, height));
  // An empty face makes PaintButton's selector select nothing for it.
  if (!face) return face;
  gdi::CScopedSelectObject selectedFace(memory, face.Get());
  // Fill and edges work on a copy, so m_region is never changed.
  gdi::CScopedRegion region = gdi::CopyRegion(m_region.Get());
  gdi::CScopedBrush fill(CreateSolidBrush(m_entry.m_buttonColor));
  if (fill) FillRgn(memory, region.Get(), fill.Get());
  DrawCaption(memory, raised);
  DrawEdges(memory, region.Get(), raised);
  return face;
}

void CMenuButton::DrawCaption(HDC context, bool raised) {
  // Only weight and face name change, so the caption height follows the dialog's font.
  LOGFONTW description = gdi::WindowFont(GetParent(m_hWnd));
  description.lfWeight = kCaptionFontWeight;
  const std::wstring face = platform::WideFromCp932(kCaptionFontFace);
  // wcsncpy writes no terminator when the name fills all LF_FACESIZE - 1 characters, hence the
  // explicit one.
  wcsncpy(description.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  description.lfFaceName[LF_FACESIZE - 1] = L'\0';
  gdi::CScopedFont font(CreateFontIndirectW(&description));
  gdi::CScopedSelectObject selectedFont(context, font.Get());

  // A transparent background lets the button color show between the glyphs.
  const int previousMode = SetBkMode(context, TRANSPARENT);
  SetTextAlign(context, TA_BOTTOM | TA_CENTER);
  SetTextColor(context, raised ? m_entry.m_textColor : kPressedCaptionColor);
  const CPixelPoint at = CaptionPosition({m_textX, m_textY}, description.lfHeight, !raised);
  const std::wstring caption = platform::WideFromCp932(m_entry.m_caption);
  TextOutW(context, at.x, at.y, caption.c_str(), static_cast<int>(caption.size()));
  SetBkMode(context, previousMode);
}

void CMenuButton::DrawEdges(HDC context, HRGN region, bool raised) {
  // Each band is the region minus itself shifted by the band's offset: for a 64-pixel square and
  // offset 1 the shifted copy covers (1, 1) to (65, 65), leaving the top row and the left column,
  // one pixel wide.
  for (const CEdgeBand& band : kEdgeBands) {
    gdi::CScopedRegion moved = gdi::CopyRegion(region);
    OffsetRgn(moved.Get(), band.offset, band.offset);
    gdi::CScopedRegion edge(CreateRectRgn(0, 0, 0, 0));
    CombineRgn(edge.Get(), region, moved.Get(), RGN_DIFF);
    // The system's brushes belong to the system: nothing to delete.
    FillRgn(context, edge.Get(), GetSysColorBrush(SystemColorIndex(raised ? band.raised : band.sunken)));
  }
}

void CMenuButton::PaintButton(HDC screen, int width, int height, UINT state) {
  if (!m_drawnOnce) {
    m_drawnOnce = true;
    // Forcing state to 0 keeps a button held while its entry changes from being armed by this
    // draw.
    state = 0;  // the first draw of an entry shows the raised face
  }
  const bool pressed = (state & ODS_SELECTED) != 0;
  if (pressed) m_armed = true;
  {
    // The selector is declared after the memory DC, so the face is selected out before the DC is
    // deleted.
    gdi::CScopedMemoryDc memory(screen);
    gdi::CScopedSelectObject selectedFace(memory.Get(), pressed ? m_pressedFace.Get() : m_normalFace.Get());
    BitBlt(screen, 0, 0, width, height, memory.Get(), 0, 0, SRCCOPY);
  }
  CBmpPicture picture;
  // Without a ready picture the button shows its face alone.
  if (!LoadPicture(picture)) return;
  const CPixelRect to = PictureRect(width, height, pressed);
  // Only the reader's checked buffers go to the drawing call: the info
  // header with its color table, and exactly the rows it describes.
  StretchDIBits(screen, to.left, to.top, to.width, to.height, 0, 0, picture.m_width, picture.m_height,
                picture.m_bits.data(), reinterpret_cast<const BITMAPINFO*>(picture.m_info.data()), DIB_RGB_COLORS,
                SRCCOPY);
}

bool CMenuButton::LoadPicture(CBmpPicture& picture) {
  // After a failed open no load is tried and nothing is queued until SetEntry clears the flag.
  if (m_openFailed) return false;
  // Copied because m_entry.m_picture is overwritten below, while the fallback message must name
  // the picture the entry asked for.
  const std::string entryPicture = m_entry.m_picture;
  const CPictureLoad load = LoadButtonPicture(m_files, entryPicture, m_settingsFolder, picture);
  // Everything this draw decides is kept at once: a draw before the messages
  // are shown, or while their box is open, finds the fallback and finds no
  // message of its own.
  m_entry.m_picture = load.path;
  const bool openFailed = load.status == PictureStatus::kMissing || load.status == PictureStatus::kUnreadable;
  const bool reportFormat = IsFormatProblem(load.status) && !m_formatReported;
  m_openFailed = openFailed;
  if (reportFormat) m_formatReported = true;

  if (load.fellBack) {
    QueueMessage(messages::FileMissingText(entryPicture), platform::MessageIcon::kError, false);
  }
  if (openFailed) {
    // Names load.path, the picture last tried, and ends the menu once the box is closed.
    QueueMessage(messages::FileMissingText(load.path), platform::MessageIcon::kError, true);
  } else if (reportFormat) {
    QueueMessage(tabbo_messages::kPictureFormatWrong, platform::MessageIcon::kWarning, false);
  }
  // Format problems return false too: the message is queued but no picture is drawn.
  return load.status == PictureStatus::kReady;
}

// Each call posts once; a post that finds no button with messages shows nothing, so several posts
// for one batch do no harm.
void CMenuButton::QueueMessage(const std::string& text, platform::MessageIcon icon, bool endsMenu) {
  m_pending.push_back({text, icon, endsMenu});
  PostMessageW(GetParent(m_hWnd), kShowMessagesMessage, 0, 0);
}

// The queue is left empty, so HasMessages is false until a draw queues again.
std::vector<CMenuButton::CPendingMessage> CMenuButton::TakeMessages() { return std::exchange(m_pending, {}); }

// Opens the modal box at once; used only from click handlers, never from a draw.
void CMenuButton::ShowMessage(const std::string& text, platform::MessageIcon icon) {
  ShowMenuMessage(GetParent(m_hWnd), text, icon);
}
