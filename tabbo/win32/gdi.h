// Owners of the GDI handles Tabbo creates while it draws, so that nothing
// leaks however often the menu is redrawn. Each owner frees its handle when
// it goes out of scope; a selector puts the previously selected object back.
// Declare an object's owner before its selector, so the old object is
// selected back before the new one is deleted.
#ifndef TABBO_WIN32_GDI_H_
#define TABBO_WIN32_GDI_H_

#include <windows.h>

#include <utility>

namespace gdi {

// Owns a bitmap, region, brush or font; null when empty. Deletes it with
// DeleteObject, which the caller must have selected out of every device
// context by then.
template <typename Handle>
class CScopedObject {
 public:
  CScopedObject() = default;
  explicit CScopedObject(Handle handle) : m_handle(handle) {}
  ~CScopedObject() { Reset(); }
  CScopedObject(const CScopedObject&) = delete;
  CScopedObject& operator=(const CScopedObject&) = delete;
  CScopedObject(CScopedObject&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
  CScopedObject& operator=(CScopedObject&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.m_handle, nullptr));
    return *this;
  }

  Handle Get() const { return m_handle; }
  explicit operator bool() const { return m_handle != nullptr; }

  // Deletes the owned object and takes `handle` instead.
  void Reset(Handle handle = nullptr) {
    if (m_handle != nullptr) DeleteObject(m_handle);
    m_handle = handle;
  }

  // Gives the handle away (to the window system); the owner is empty after.
  Handle Release() { return std::exchange(m_handle, nullptr); }

 private:
  Handle m_handle = nullptr;
};

using CScopedBitmap = CScopedObject<HBITMAP>;
using CScopedRegion = CScopedObject<HRGN>;
using CScopedBrush = CScopedObject<HBRUSH>;
using CScopedFont = CScopedObject<HFONT>;

// A memory device context compatible with `screen`, deleted on scope exit.
class CScopedMemoryDc {
 public:
  explicit CScopedMemoryDc(HDC screen) : m_dc(CreateCompatibleDC(screen)) {}
  ~CScopedMemoryDc() {
    if (m_dc != nullptr) DeleteDC(m_dc);
  }
  CScopedMemoryDc(const CScopedMemoryDc&) = delete;
  CScopedMemoryDc& operator=(const CScopedMemoryDc&) = delete;

  HDC Get() const { return m_dc; }
  explicit operator bool() const { return m_dc != nullptr; }

 private:
  HDC m_dc;
};

// Selects `object` into `dc` for the selector's lifetime. A null object or
// context selects nothing.
class CScopedSelectObject {
 public:
  CScopedSelectObject(HDC dc, HGDIOBJ object)
      : m_dc(dc), m_previous(dc != nullptr && object != nullptr ? SelectObject(dc, object) : nullptr) {}
  ~CScopedSelectObject() {
    if (m_previous != nullptr && m_previous != HGDI_ERROR) SelectObject(m_dc, m_previous);
  }
  CScopedSelectObject(const CScopedSelectObject&) = delete;
  CScopedSelectObject& operator=(const CScopedSelectObject&) = delete;

 private:
  HDC m_dc;
  HGDIOBJ m_previous;
};

// A new region with the same area as `region` (empty when `region` is null).
inline CScopedRegion CopyRegion(HRGN region) {
  CScopedRegion copy(CreateRectRgn(0, 0, 0, 0));
  if (copy && region != nullptr) CombineRgn(copy.Get(), region, nullptr, RGN_COPY);
  return copy;
}

// The description of the font `window` draws its text with (WM_GETFONT), or
// of the system's GUI font when it has none.
inline LOGFONTW WindowFont(HWND window) {
  LOGFONTW font{};
  HGDIOBJ windowFont = reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0));
  if (windowFont == nullptr || GetObjectW(windowFont, sizeof font, &font) != sizeof font) {
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
  }
  return font;
}

}  // namespace gdi

#endif  // TABBO_WIN32_GDI_H_
