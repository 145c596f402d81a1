// Reading a button's picture, a BMP file, into what a drawing call needs.
//
// A file that begins with "BM" holds a 14-byte file header, an info header
// (with its color table or color masks behind it) from byte 14, and the
// pixel rows at the offset in bytes 10 to 13. Users name these files by hand,
// so the reader checks every length against the file before anything is
// used: a header, color table or pixel rows that would reach past the end of
// the file, and a size that cannot be drawn, make the picture unusable (the
// menu shows the format message), and neither this code nor the drawing call
// ever reads outside the buffers it is given.
//
// A picture's size is limited only where memory needs it. Uncompressed rows
// are copied from the file, so they are bounded by the file, and the file by
// CFileAccess::kMaxFileBytes; run-length rows can expand a few bytes into any
// size, so their expanded rows are bounded by kMaxExpandedBytes. Either limit
// gives the format message like any other picture Tabbo cannot draw.
#ifndef TABBO_BMP_PICTURE_H_
#define TABBO_BMP_PICTURE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "frame/file_access.h"
#include "tabbo/button_entry.h"

// The picture a button shows in place of one whose file is missing.
inline constexpr char kFallbackPicture[] = "BitS0.bmp";

// The most bytes that run-length compressed rows may expand to: 64 MiB, an
// 8-bit picture of 8192 x 8192 pixels, far beyond the 70 x 42 pixels a
// button shows.
inline constexpr unsigned long long kMaxExpandedBytes = 64ULL * 1024 * 1024;

// What a usable BMP file gives, in buffers of its own that the drawing call
// takes directly, with the source rectangle (0, 0, m_width, m_height).
// Windows: StretchDIBits(dc, x, y, w, h, 0, 0, m_width, m_height,
// m_bits.data(), reinterpret_cast<const BITMAPINFO*>(m_info.data()),
// DIB_RGB_COLORS, SRCCOPY).
struct CBmpPicture {
  // The info header as stored (12, 40, 108 or 124 bytes), with everything
  // behind it that the drawing call reads: the color table, the three or four
  // color masks of a 40-byte header, a V5 header's color profile. A color
  // table shorter than one entry per pixel value is padded with zeros (black)
  // up to that length; the header still gives its own count.
  std::vector<unsigned char> m_info;
  // The pixel rows, uncompressed and bottom-up: exactly the rows the header
  // describes, each padded to 4 bytes. Run-length compressed rows are
  // expanded here and rows stored top-down are turned over, and the copy of
  // the header in m_info says so (compression 0 and biSizeImage the expanded
  // size; a positive biHeight), so the drawing call never follows runs and
  // never meets a negative height.
  std::vector<unsigned char> m_bits;
  // The picture's size, both above 0.
  int m_width = 0;
  int m_height = 0;
  int m_bitCount = 0;  // 1, 4, 8, 16, 24 or 32
  // Of m_bits: BI_RGB 0, BI_BITFIELDS 3 or BI_ALPHABITFIELDS 6.
  int m_compression = 0;
};

enum class PictureStatus {
  kReady,              // the picture is filled in
  kMissing,            // no file at the path
  kUnreadable,         // a file or folder exists but cannot be opened or read
  kNotBmp,             // does not begin with "BM"
  kHeaderPastEnd,      // the file or info header reaches past the end
  kUnsupportedFormat,  // an info header size, bit count or compression no drawing call takes
  kSizeNotDrawable,    // width or height 0, negative width, or a height of -2^31 (no positive int)
  kExpandsTooLarge,    // run-length rows that would expand beyond kMaxExpandedBytes
  kFileTooLarge,       // a file above CFileAccess::kMaxFileBytes: it is not read
  kColorTablePastEnd,  // the color table, masks or profile reach past the end
  kPixelsPastEnd,      // the pixel rows reach past the end (or biSizeImage is 0 for compressed rows)
};

// Whether the menu shows the format message
// (tabbo_messages::kPictureFormatWrong, warning icon) for `status`: every
// status but kReady, kMissing and kUnreadable.
bool IsFormatProblem(PictureStatus status);

// Checks the bytes of a BMP file and, when they are usable, copies what the
// drawing call needs into `picture` and returns kReady. Otherwise returns the
// first problem found and leaves `picture` unchanged.
PictureStatus ParseBmp(const std::string& fileBytes, CBmpPicture& picture);

// Reads the picture at `path` through `files`: kMissing when nothing exists
// there, kFileTooLarge when the file is above CFileAccess::kMaxFileBytes (it
// is not read), kUnreadable when it cannot be read, else as ParseBmp.
PictureStatus ReadPicture(CFileAccess& files, const std::string& path, CBmpPicture& picture);

// Where the menu reads a picture named `path` in its settings file. The host
// starts the menu in its own working folder, not in the menu's, so a relative
// path that names nothing in the folder the menu runs in is looked for beside
// the settings file too, and a menu started in its own folder reads what it
// always read. Returns `path` when something exists there, when it is empty
// or absolute (IsAbsolutePath), or when nothing exists beside the settings
// file either (it is missing); else `settingsFolder` followed by `path`.
// `settingsFolder` is SettingsFolder of the settings file's path ("" when it
// names no folder: the menu's own folder is then the one it runs in).
std::string MenuPicturePath(CFileAccess& files, const std::string& path, const std::string& settingsFolder);

// How a button finds its picture when it draws. `path` is the entry's
// picture, looked for as MenuPicturePath says; when it is found nowhere the
// button uses kFallbackPicture instead, looked for the same way (it shows
// FileMissingText(path) with the error icon first, and keeps the fallback
// until its entry is set again).
struct CPictureLoad {
  bool fellBack = false;  // the entry's picture was found nowhere
  // The path read: the entry's or kFallbackPicture, in the settings file's
  // folder where it was found there.
  std::string path;
  // Of reading `path`: kReady; kMissing or kUnreadable (the button shows
  // FileMissingText(path) with the error icon and the menu ends with the
  // cancel result); or a format problem (IsFormatProblem).
  PictureStatus status = PictureStatus::kMissing;
};
CPictureLoad LoadButtonPicture(CFileAccess& files, const std::string& path, const std::string& settingsFolder,
                               CBmpPicture& picture);

// Single pixels of a picture as colors, for drawings made without the
// system (the menu preview), which read only the pixels they show: a large
// picture is never decoded whole. A color index beyond the color table
// gives black; alpha is dropped. The picture must outlive the reader.
class CPixelReader {
 public:
  explicit CPixelReader(const CBmpPicture& picture);

  // Whether the buffers match the header (false for a picture ParseBmp did
  // not fill); At may be called only then.
  bool IsValid() const { return m_valid; }

  // The color at column `x`, row `y` counted from the top.
  // REQUIRES: IsValid(), 0 <= x < m_width, 0 <= y < m_height.
  RgbColor At(std::int64_t x, std::int64_t y) const;

 private:
  RgbColor TableColor(std::uint32_t index) const;

  const CBmpPicture& m_picture;
  bool m_valid = false;
  std::uint64_t m_stride = 0;
  std::uint64_t m_tableAt = 0;    // the color table's offset in m_info
  std::uint64_t m_colorSize = 4;  // bytes per color table entry
  std::uint64_t m_tableEntries = 0;
  std::uint32_t m_masks[3] = {0x7C00, 0x03E0, 0x001F};  // 16 bits without masks: 5-5-5
};

#endif  // TABBO_BMP_PICTURE_H_
