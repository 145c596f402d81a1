#include "tabbo/bmp_picture.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;  // BITMAPCOREHEADER: 16-bit sizes, 3-byte colors
constexpr uint32_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER
constexpr uint32_t kV4HeaderSize = 108;   // BITMAPV4HEADER: masks inside the header
constexpr uint32_t kV5HeaderSize = 124;   // BITMAPV5HEADER: may point at a color profile

constexpr int kRgb = 0;
constexpr int kRle8 = 1;
constexpr int kRle4 = 2;
constexpr int kBitFields = 3;
constexpr int kAlphaBitFields = 6;

// bV5CSType values of a profile stored in the file.
constexpr uint32_t kProfileLinked = 0x4C494E4B;
constexpr uint32_t kProfileEmbedded = 0x4D424544;

// Where the fields lie, counted from the start of the info header.
constexpr size_t kHeightAt = 8;
constexpr size_t kCompressionAt = 16;
constexpr size_t kSizeImageAt = 20;

// Little-endian reading of bytes whose length the caller has checked.
class CBytes {
 public:
  CBytes(const unsigned char* data, size_t size) : m_data(data), m_size(size) {}
  explicit CBytes(const std::string& bytes)
      : CBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) {}
  explicit CBytes(const std::vector<unsigned char>& bytes) : CBytes(bytes.data(), bytes.size()) {}
  uint64_t Size() const { return m_size; }
  uint32_t U16(size_t at) const { return uint32_t{m_data[at]} | uint32_t{m_data[at + 1]} << 8; }
  uint32_t U32(size_t at) const { return U16(at) | U16(at + 2) << 16; }
  int32_t I32(size_t at) const { return static_cast<int32_t>(U32(at)); }
  const unsigned char* At(size_t at) const { return m_data + at; }

 private:
  const unsigned char* m_data;
  size_t m_size;
};

// The fields of either kind of info header that the checks need.
struct CInfoFields {
  uint32_t headerSize;
  int64_t width;
  int64_t height;  // negative for rows stored top-down
  int bitCount;
  int compression;
  uint32_t sizeImage;
  uint64_t colorCount;  // entries of the color table
  uint64_t colorSize;   // bytes per entry
  uint64_t maskBytes;   // color masks behind a 40-byte header
};

// REQUIRES: `file` holds the whole info header from byte `h` on.
CInfoFields ReadInfoFields(const CBytes& file, size_t h) {
  CInfoFields info{};
  info.headerSize = file.U32(h);
  if (info.headerSize == kCoreHeaderSize) {
    info.width = file.U16(h + 4);
    info.height = file.U16(h + 6);
    info.bitCount = static_cast<int>(file.U16(h + 10));
    info.compression = kRgb;
    info.colorCount = info.bitCount <= 8 ? uint64_t{1} << info.bitCount : 0;
    info.colorSize = 3;
    return info;
  }
  info.width = file.I32(h + 4);
  info.height = file.I32(h + 8);
  info.bitCount = static_cast<int>(file.U16(h + 14));
  info.compression = static_cast<int>(std::min<uint32_t>(file.U32(h + 16), 0xFFFF));
  info.sizeImage = file.U32(h + 20);
  uint32_t colorsUsed = file.U32(h + 32);
  info.colorCount = colorsUsed != 0 ? colorsUsed : info.bitCount <= 8 ? uint64_t{1} << info.bitCount : 0;
  info.colorSize = 4;
  if (info.headerSize == kInfoHeaderSize) {
    if (info.compression == kBitFields) info.maskBytes = 12;
    if (info.compression == kAlphaBitFields) info.maskBytes = 16;
  }
  return info;
}

bool IsSupported(const CInfoFields& info) {
  const int bits = info.bitCount;
  switch (info.compression) {
    case kRgb:
      if (info.headerSize == kCoreHeaderSize) return bits == 1 || bits == 4 || bits == 8 || bits == 24;
      return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kRle8:
      return bits == 8 && info.height > 0;  // run-length rows are stored bottom-up only
    case kRle4:
      return bits == 4 && info.height > 0;
    case kBitFields:
    case kAlphaBitFields:
      return bits == 16 || bits == 32;
    default:
      return false;  // JPEG and PNG inside a BMP are drawn by printers only
  }
}

// Any positive width and height that fit an int: the rows that must be in
// the file bound an uncompressed picture, kMaxExpandedBytes a compressed one.
bool IsDrawableSize(const CInfoFields& info) { return info.width > 0 && info.height != 0 && info.height > INT32_MIN; }

void PutU32(std::vector<unsigned char>& bytes, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

uint64_t RowBytes(int64_t width, int bitCount) {
  return (static_cast<uint64_t>(width) * static_cast<uint64_t>(bitCount) + 31) / 32 * 4;
}

// Expands run-length compressed rows (bottom-up, as stored) into plain rows
// of `stride` bytes. Runs that leave the picture are cut at its edge; the
// input is read only within `data`.
std::vector<unsigned char> ExpandRunLength(const unsigned char* data, size_t size, const CInfoFields& info) {
  const bool nibbles = info.compression == kRle4;
  const int64_t width = info.width;
  const int64_t height = info.height;
  const uint64_t stride = RowBytes(width, info.bitCount);
  std::vector<unsigned char> rows(static_cast<size_t>(stride * static_cast<uint64_t>(height)), 0);
  int64_t x = 0;
  int64_t y = 0;
  auto put = [&](unsigned value) {
    if (x < width && y < height) {
      unsigned char& byte =
          rows[static_cast<size_t>(static_cast<uint64_t>(y) * stride + static_cast<uint64_t>(nibbles ? x / 2 : x))];
      if (!nibbles)
        byte = static_cast<unsigned char>(value);
      else if (x % 2 == 0)
        byte = static_cast<unsigned char>((byte & 0x0F) | (value & 0x0F) << 4);
      else
        byte = static_cast<unsigned char>((byte & 0xF0) | (value & 0x0F));
    }
    ++x;
  };
  // The pixel value `i` of a run of `value`: both nibbles alternate in RLE4.
  auto pixelOf = [&](unsigned value, unsigned i) { return nibbles ? (i % 2 == 0 ? value >> 4 : value) : value; };
  size_t at = 0;
  while (at + 2 <= size && y < height) {
    unsigned count = data[at];
    unsigned second = data[at + 1];
    at += 2;
    if (count > 0) {
      for (unsigned i = 0; i < count; ++i) put(pixelOf(second, i));
    } else if (second == 0) {
      x = 0;
      ++y;
    } else if (second == 1) {
      break;
    } else if (second == 2) {
      if (at + 2 > size) break;
      x += data[at];
      y += data[at + 1];
      at += 2;
    } else {
      size_t runBytes = nibbles ? (second + 1) / 2 : second;
      size_t padded = (runBytes + 1) / 2 * 2;
      if (at + runBytes > size) break;
      for (unsigned i = 0; i < second; ++i) put(pixelOf(data[at + (nibbles ? i / 2 : i)], i));
      at += std::min(padded, size - at);
    }
  }
  return rows;
}

// "BM", the first two bytes of a BMP file, read as a little-endian U16.
constexpr uint32_t kBmpSignature = 0x4D42;

// Where the parts of a usable file lie.
struct CFileParts {
  uint64_t infoLength = 0;  // the info header with all the drawing call reads behind it
  uint64_t rowsOffset = 0;  // the pixel rows as stored
  uint64_t rowsLength = 0;
};

bool IsRunLength(const CInfoFields& info) { return info.compression == kRle8 || info.compression == kRle4; }

// kReady when the file begins with "BM" and holds an info header of a size
// the reader knows, whole.
PictureStatus CheckHeaders(const CBytes& file) {
  if (file.Size() < 2 || file.U16(0) != kBmpSignature) return PictureStatus::kNotBmp;
  if (file.Size() < kFileHeaderSize + 4) return PictureStatus::kHeaderPastEnd;
  const uint32_t headerSize = file.U32(kFileHeaderSize);
  if (headerSize != kCoreHeaderSize && headerSize != kInfoHeaderSize && headerSize != kV4HeaderSize &&
      headerSize != kV5HeaderSize) {
    return headerSize > file.Size() - kFileHeaderSize ? PictureStatus::kHeaderPastEnd
                                                      : PictureStatus::kUnsupportedFormat;
  }
  if (kFileHeaderSize + headerSize > file.Size()) return PictureStatus::kHeaderPastEnd;
  return PictureStatus::kReady;
}

// Sets `infoLength` to the length of the info header with everything behind
// it that the drawing call reads: the color masks and table, a V5 header's
// color profile. kColorTablePastEnd when they reach past the end.
PictureStatus MeasureInfo(const CBytes& file, const CInfoFields& info, uint64_t& infoLength) {
  const uint64_t available = file.Size() - kFileHeaderSize;
  infoLength = info.headerSize + info.maskBytes + info.colorCount * info.colorSize;
  if (infoLength > available) return PictureStatus::kColorTablePastEnd;
  if (info.headerSize == kV5HeaderSize) {
    uint32_t colorSpace = file.U32(kFileHeaderSize + 56);
    if (colorSpace == kProfileLinked || colorSpace == kProfileEmbedded) {
      uint64_t profileEnd = uint64_t{file.U32(kFileHeaderSize + 112)} + file.U32(kFileHeaderSize + 116);
      if (profileEnd > available) return PictureStatus::kColorTablePastEnd;
      infoLength = std::max(infoLength, profileEnd);
    }
  }
  return PictureStatus::kReady;
}

// Sets where the pixel rows lie in the file. kExpandsTooLarge for run-length
// rows that would expand beyond kMaxExpandedBytes, kPixelsPastEnd for rows
// that reach past the end (or compressed rows of no length).
PictureStatus MeasureRows(const CBytes& file, const CInfoFields& info, CFileParts& parts) {
  const uint64_t rows = static_cast<uint64_t>(info.height < 0 ? -info.height : info.height);
  if (IsRunLength(info) && RowBytes(info.width, info.bitCount) * rows > kMaxExpandedBytes) {
    return PictureStatus::kExpandsTooLarge;
  }
  parts.rowsOffset = file.U32(10);
  parts.rowsLength = IsRunLength(info) ? info.sizeImage : RowBytes(info.width, info.bitCount) * rows;
  if (parts.rowsLength == 0 || parts.rowsOffset > file.Size() || parts.rowsLength > file.Size() - parts.rowsOffset) {
    return PictureStatus::kPixelsPastEnd;
  }
  return PictureStatus::kReady;
}

// The info header and what lies behind it, as the drawing call reads them.
// A short color table is padded to one entry per possible pixel value, so
// not even an index past the table can lead a reader outside.
std::vector<unsigned char> CopyInfo(const CBytes& file, const CInfoFields& info, uint64_t infoLength) {
  std::vector<unsigned char> copy(file.At(kFileHeaderSize), file.At(kFileHeaderSize) + infoLength);
  if (info.bitCount <= 8) {
    const uint64_t fullTable = info.headerSize + (uint64_t{1} << info.bitCount) * info.colorSize;
    if (copy.size() < fullTable) copy.resize(static_cast<size_t>(fullTable), 0);
  }
  return copy;
}

// Turns `rows` rows of `stride` bytes upside down.
void TurnRowsOver(std::vector<unsigned char>& bits, size_t stride, size_t rows) {
  for (size_t top = 0, bottom = rows - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(bits.begin() + static_cast<std::ptrdiff_t>(top * stride),
                     bits.begin() + static_cast<std::ptrdiff_t>((top + 1) * stride),
                     bits.begin() + static_cast<std::ptrdiff_t>(bottom * stride));
  }
}

// The picture of a file whose parts were checked: its own copies of the
// info header and of the rows, uncompressed and bottom-up, with the header's
// copy saying so.
CBmpPicture CopyPicture(const CBytes& file, const CInfoFields& info, const CFileParts& parts) {
  CBmpPicture picture;
  picture.m_info = CopyInfo(file, info, parts.infoLength);
  picture.m_width = static_cast<int>(info.width);
  picture.m_height = static_cast<int>(info.height < 0 ? -info.height : info.height);
  picture.m_bitCount = info.bitCount;
  picture.m_compression = info.compression;
  if (IsRunLength(info)) {
    // Expanded here, so the drawing call never follows runs through memory.
    picture.m_bits = ExpandRunLength(file.At(parts.rowsOffset), parts.rowsLength, info);
    picture.m_compression = kRgb;
    PutU32(picture.m_info, kCompressionAt, kRgb);
    PutU32(picture.m_info, kSizeImageAt, static_cast<uint32_t>(picture.m_bits.size()));
  } else {
    picture.m_bits.assign(file.At(parts.rowsOffset), file.At(parts.rowsOffset) + parts.rowsLength);
  }
  if (info.height < 0) {
    // Rows stored top-down are turned bottom-up, so the drawing call takes
    // the positive height and no sign decides which way up the picture shows.
    TurnRowsOver(picture.m_bits, static_cast<size_t>(RowBytes(info.width, info.bitCount)),
                 static_cast<size_t>(picture.m_height));
    PutU32(picture.m_info, kHeightAt, static_cast<uint32_t>(picture.m_height));
  }
  return picture;
}

}  // namespace

bool IsFormatProblem(PictureStatus status) {
  return status != PictureStatus::kReady && status != PictureStatus::kMissing && status != PictureStatus::kUnreadable;
}

PictureStatus ParseBmp(const std::string& fileBytes, CBmpPicture& picture) {
  const CBytes file(fileBytes);
  PictureStatus status = CheckHeaders(file);
  if (status != PictureStatus::kReady) return status;
  const CInfoFields info = ReadInfoFields(file, kFileHeaderSize);
  if (!IsSupported(info)) return PictureStatus::kUnsupportedFormat;
  if (!IsDrawableSize(info)) return PictureStatus::kSizeNotDrawable;
  CFileParts parts;
  status = MeasureInfo(file, info, parts.infoLength);
  if (status == PictureStatus::kReady) status = MeasureRows(file, info, parts);
  if (status != PictureStatus::kReady) return status;
  picture = CopyPicture(file, info, parts);
  return PictureStatus::kReady;
}

PictureStatus ReadPicture(CFileAccess& files, const std::string& path, CBmpPicture& picture) {
  if (!files.Exists(path)) return PictureStatus::kMissing;
  uint64_t size = 0;
  if (files.FileSize(path, size) && size > CFileAccess::kMaxFileBytes) return PictureStatus::kFileTooLarge;
  std::string bytes;
  if (!files.ReadAll(path, bytes)) return PictureStatus::kUnreadable;
  return ParseBmp(bytes, picture);
}

std::string MenuPicturePath(CFileAccess& files, const std::string& path, const std::string& settingsFolder) {
  if (path.empty() || IsAbsolutePath(path) || settingsFolder.empty() || files.Exists(path)) return path;
  const std::string beside = settingsFolder + path;
  return files.Exists(beside) ? beside : path;
}

CPictureLoad LoadButtonPicture(CFileAccess& files, const std::string& path, const std::string& settingsFolder,
                               CBmpPicture& picture) {
  CPictureLoad load;
  load.path = MenuPicturePath(files, path, settingsFolder);
  load.status = ReadPicture(files, load.path, picture);
  load.fellBack = load.status == PictureStatus::kMissing;
  if (load.fellBack) {
    load.path = MenuPicturePath(files, kFallbackPicture, settingsFolder);
    load.status = ReadPicture(files, load.path, picture);
  }
  return load;
}

namespace {

// One component under `mask`, scaled to 0..255.
int MaskedComponent(uint32_t pixel, uint32_t mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while ((mask >> shift & 1) == 0) ++shift;
  uint64_t top = mask >> shift;
  uint64_t value = (pixel & mask) >> shift;
  while ((top & (top + 1)) != 0) top |= top >> 1;  // gaps in a mask: treat as contiguous
  return static_cast<int>(value * 255 / top);
}

}  // namespace

CPixelReader::CPixelReader(const CBmpPicture& picture) : m_picture(picture) {
  const CBytes info(picture.m_info);
  if (info.Size() < 4) return;
  const uint32_t headerSize = info.U32(0);
  if (info.Size() < headerSize || (headerSize != kCoreHeaderSize && headerSize < kInfoHeaderSize)) return;
  const int bitCount = picture.m_bitCount;
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32) return;
  if (picture.m_width <= 0 || picture.m_height <= 0) return;
  const CInfoFields fields = ReadInfoFields(info, 0);
  m_stride = RowBytes(picture.m_width, bitCount);
  if (picture.m_bits.size() < m_stride * static_cast<uint64_t>(picture.m_height)) return;

  m_tableAt = fields.headerSize + fields.maskBytes;
  m_colorSize = fields.colorSize;
  m_tableEntries =
      std::min(fields.colorCount, info.Size() > m_tableAt ? (info.Size() - m_tableAt) / fields.colorSize : 0);
  if (bitCount == 32) m_masks[0] = 0xFF0000, m_masks[1] = 0xFF00, m_masks[2] = 0xFF;
  if (picture.m_compression == kBitFields || picture.m_compression == kAlphaBitFields) {
    if (info.Size() < 52) return;
    for (int i = 0; i < 3; ++i) m_masks[i] = info.U32(40 + 4 * static_cast<size_t>(i));
  }
  m_valid = true;
}

RgbColor CPixelReader::TableColor(uint32_t index) const {
  if (index >= m_tableEntries) return kBlack;
  const unsigned char* entry = m_picture.m_info.data() + m_tableAt + index * m_colorSize;
  return MakeRgb(entry[2], entry[1], entry[0]);
}

RgbColor CPixelReader::At(int64_t x, int64_t y) const {
  const CBytes bits(m_picture.m_bits);
  const int bitCount = m_picture.m_bitCount;
  const uint64_t stored = static_cast<uint64_t>(m_picture.m_height - 1 - y);  // rows are kept bottom-up
  const size_t at = static_cast<size_t>(stored * m_stride + static_cast<uint64_t>(x * bitCount / 8));
  switch (bitCount) {
    case 1:
      return TableColor(*bits.At(at) >> (7 - x % 8) & 1);
    case 4:
      return TableColor(*bits.At(at) >> (x % 2 == 0 ? 4 : 0) & 0x0F);
    case 8:
      return TableColor(*bits.At(at));
    case 24:
      return MakeRgb(bits.At(at)[2], bits.At(at)[1], bits.At(at)[0]);
    default: {
      const uint32_t value = bitCount == 16 ? bits.U16(at) : bits.U32(at);
      return MakeRgb(MaskedComponent(value, m_masks[0]), MaskedComponent(value, m_masks[1]),
                     MaskedComponent(value, m_masks[2]));
    }
  }
}
