// Tells the real-window tests what the screen cannot: where a top-level
// window's client area lies, the text of one of its controls, and how many
// GDI objects its process holds. The window is found by its title.
//
//   window_probe.exe client TITLE      "x y": the client area's top-left corner on the screen
//   window_probe.exe text TITLE ID     the text of control ID (UTF-8)
//   window_probe.exe style TITLE ID    the window style of control ID, in hexadecimal
//   window_probe.exe gdi TITLE         the number of GDI objects of the window's process
//   window_probe.exe tab TITLE INDEX   "x y": the center of label INDEX of its tab control
//   window_probe.exe closebox TITLE    "x y": the center of its close box
//   window_probe.exe acp               the ANSI code page the probe runs with
//
// Exits with 1 when the window, the control or the count cannot be found.
// <windows.h> first: the headers after it take their types from it.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>
#include <winternl.h>

#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "tests/support/utf8_from_wide.h"

namespace {

void PrintUtf8(const std::wstring& text) { std::printf("%s\n", Utf8FromWide(text).c_str()); }

bool PrintClientOrigin(HWND window) {
  POINT origin{0, 0};
  if (!ClientToScreen(window, &origin)) return false;
  std::printf("%ld %ld\n", origin.x, origin.y);
  return true;
}

bool PrintControlText(HWND window, int id) {
  HWND control = GetDlgItem(window, id);
  if (control == nullptr) return false;
  wchar_t text[1024] = L"";
  GetWindowTextW(control, text, 1024);
  PrintUtf8(text);
  return true;
}

bool PrintControlStyle(HWND window, int id) {
  HWND control = GetDlgItem(window, id);
  if (control == nullptr) return false;
  std::printf("%08lx\n", static_cast<unsigned long>(GetWindowLongPtrW(control, GWL_STYLE)));
  return true;
}

// One entry of the GDI handle table that Windows (and Wine) map into every
// process and name in its PEB.
struct CGdiTableEntry {
  std::uint64_t object;
  std::uint32_t owner;
  std::uint16_t unique;  // bit 7: a stock object
  std::uint8_t type;     // 0: a free entry
  std::uint8_t flags;
  std::uint64_t user;
};
constexpr size_t kGdiTableEntries = 0x10000;
constexpr size_t kPebGdiTableOffset = 0xF8;  // x64

// Counts the live, non-stock objects in the process's GDI handle table:
// GetGuiResources where the system answers it, the table itself otherwise
// (Wine's GetGuiResources is a stub; its table is per process).
long CountGdiObjects(HANDLE process) {
  const DWORD counted = GetGuiResources(process, GR_GDIOBJECTS);
  if (counted != 0) return static_cast<long>(counted);
  PROCESS_BASIC_INFORMATION basic{};
  if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0) return -1;
  std::uint64_t table = 0;
  const char* tableAddress = reinterpret_cast<const char*>(basic.PebBaseAddress) + kPebGdiTableOffset;
  if (!ReadProcessMemory(process, tableAddress, &table, sizeof table, nullptr) || table == 0) return -1;
  std::vector<CGdiTableEntry> entries(kGdiTableEntries);
  if (!ReadProcessMemory(process, reinterpret_cast<const void*>(table), entries.data(),
                         entries.size() * sizeof(CGdiTableEntry), nullptr)) {
    return -1;
  }
  long live = 0;
  for (const CGdiTableEntry& entry : entries) {
    if (entry.type != 0 && (entry.unique & 0x80) == 0) ++live;
  }
  return live;
}

bool PrintGdiCount(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  if (process == nullptr) return false;
  const long count = CountGdiObjects(process);
  CloseHandle(process);
  if (count < 0) return false;
  std::printf("%ld\n", count);
  return true;
}

// The tab control fills in the label's rectangle at an address of its own
// process: the probe lends it memory there.
bool PrintTabLabelCenter(HWND window, int index) {
  HWND tabs = FindWindowExW(window, nullptr, WC_TABCONTROLW, nullptr);
  if (tabs == nullptr) return false;
  DWORD processId = 0;
  GetWindowThreadProcessId(tabs, &processId);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  if (process == nullptr) return false;
  void* remote = VirtualAllocEx(process, nullptr, sizeof(RECT), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  RECT label{};
  const bool found = remote != nullptr &&
                     SendMessageW(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(remote)) != 0 &&
                     ReadProcessMemory(process, remote, &label, sizeof label, nullptr);
  if (remote != nullptr) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  if (!found) return false;
  POINT center{(label.left + label.right) / 2, (label.top + label.bottom) / 2};
  ClientToScreen(tabs, &center);
  std::printf("%ld %ld\n", center.x, center.y);
  return true;
}

// Asks the window which of the points of its top right corner belong to the
// close box, and gives their center.
bool PrintCloseBoxCenter(HWND window) {
  RECT frame{};
  if (!GetWindowRect(window, &frame)) return false;
  long sumX = 0, sumY = 0, points = 0;
  for (int y = frame.top; y < frame.top + 48 && y < frame.bottom; ++y) {
    for (int x = frame.right - 1; x >= frame.right - 64 && x >= frame.left; --x) {
      if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) != HTCLOSE) continue;
      sumX += x;
      sumY += y;
      ++points;
    }
  }
  if (points == 0) return false;
  std::printf("%ld %ld\n", sumX / points, sumY / points);
  return true;
}

}  // namespace

int main() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr || count < 2) return 2;
  const std::wstring command = arguments[1];
  if (command == L"acp") {
    std::printf("%u\n", GetACP());
    return 0;
  }
  if (count < 3) return 2;
  HWND window = FindWindowW(nullptr, arguments[2]);
  if (window == nullptr) return 1;
  bool done = false;
  if (command == L"client") done = PrintClientOrigin(window);
  if (command == L"text" && count > 3)
    done = PrintControlText(window, static_cast<int>(std::wcstol(arguments[3], nullptr, 10)));
  if (command == L"style" && count > 3)
    done = PrintControlStyle(window, static_cast<int>(std::wcstol(arguments[3], nullptr, 10)));
  if (command == L"gdi") done = PrintGdiCount(window);
  if (command == L"tab" && count > 3)
    done = PrintTabLabelCenter(window, static_cast<int>(std::wcstol(arguments[3], nullptr, 10)));
  if (command == L"closebox") done = PrintCloseBoxCenter(window);
  std::fflush(stdout);
  return done ? 0 : 1;
}
