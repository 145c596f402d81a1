#include "tabbo/bmp_picture.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;    // BITMAPCOREHEADER: 16-bit sizes, 3-byte colours
constexpr uint32_t kInfoHeaderSize = 40;    // BITMAPINFOHEADER
constexpr uint32_t kV4HeaderSize = 108;     // BITMAPV4HEADER: masks inside the header
constexpr uint32_t kV5HeaderSize = 124;     // BITMAPV5HEADER: may point at a colour profile

constexpr int kRgb = 0;
constexpr int kRle8 = 1;
constexpr int kRle4 = 2;
constexpr int kBitFields = 3;
constexpr int kAlphaBitFields = 6;

// bV5CSType values of a profile stored in the file.
constexpr uint32_t kProfileLinked = 0x4C494E4B;
constexpr uint32_t kProfileEmbedded = 0x4D424544;

// Where the fields lie, counted from the start of the info header.
constexpr size_t kCompressionAt = 16;
constexpr size_t kSizeImageAt = 20;

class CBytes {
 public:
  explicit CBytes(const std::string& bytes) : m_bytes(bytes) {}
  uint64_t Size() const { return m_bytes.size(); }
  uint32_t U16(size_t at) const { return Byte(at) | Byte(at + 1) << 8; }
  uint32_t U32(size_t at) const { return U16(at) | U16(at + 2) << 16; }
  int32_t I32(size_t at) const { return static_cast<int32_t>(U32(at)); }
  const unsigned char* At(size_t at) const { return reinterpret_cast<const unsigned char*>(m_bytes.data()) + at; }

 private:
  uint32_t Byte(size_t at) const { return static_cast<unsigned char>(m_bytes[at]); }
  const std::string& m_bytes;
};

// The fields of either kind of info header that the checks need.
struct InfoFields {
  uint32_t headerSize;
  int64_t width;
  int64_t height;  // negative for rows stored top-down
  int bitCount;
  int compression;
  uint32_t sizeImage;
  uint64_t colorCount;   // entries of the colour table
  uint64_t colorSize;    // bytes per entry
  uint64_t maskBytes;    // colour masks behind a 40-byte header
};

InfoFields ReadInfoFields(const CBytes& file) {
  InfoFields info{};
  info.headerSize = file.U32(kFileHeaderSize);
  const size_t h = kFileHeaderSize;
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

bool IsSupported(const InfoFields& info) {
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

bool IsDrawableSize(const InfoFields& info) {
  return info.width > 0 && info.width <= kMaxPictureSide && info.height != 0 && info.height >= -kMaxPictureSide &&
         info.height <= kMaxPictureSide;
}

uint64_t RowBytes(int64_t width, int bitCount) {
  return (static_cast<uint64_t>(width) * static_cast<uint64_t>(bitCount) + 31) / 32 * 4;
}

// Expands run-length compressed rows (bottom-up, as stored) into plain rows
// of `stride` bytes. Runs that leave the picture are cut at its edge; the
// input is read only within `data`.
std::vector<unsigned char> ExpandRunLength(const unsigned char* data, size_t size, const InfoFields& info) {
  const bool nibbles = info.compression == kRle4;
  const int64_t width = info.width;
  const int64_t height = info.height;
  const uint64_t stride = RowBytes(width, info.bitCount);
  std::vector<unsigned char> rows(static_cast<size_t>(stride * static_cast<uint64_t>(height)), 0);
  int64_t x = 0;
  int64_t y = 0;
  auto put = [&](unsigned value) {
    if (x < width && y < height) {
      unsigned char& byte = rows[static_cast<size_t>(static_cast<uint64_t>(y) * stride +
                                                     static_cast<uint64_t>(nibbles ? x / 2 : x))];
      if (!nibbles) byte = static_cast<unsigned char>(value);
      else if (x % 2 == 0) byte = static_cast<unsigned char>((byte & 0x0F) | (value & 0x0F) << 4);
      else byte = static_cast<unsigned char>((byte & 0xF0) | (value & 0x0F));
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

}  // namespace

bool IsFormatProblem(PictureStatus status) {
  return status != PictureStatus::kReady && status != PictureStatus::kMissing &&
         status != PictureStatus::kUnreadable;
}

PictureStatus ParseBmp(const std::string& fileBytes, CBmpPicture& picture) {
  const CBytes file(fileBytes);
  if (file.Size() < 2 || fileBytes[0] != 'B' || fileBytes[1] != 'M') return PictureStatus::kNotBmp;
  if (file.Size() < kFileHeaderSize + 4) return PictureStatus::kHeaderPastEnd;
  const uint32_t headerSize = file.U32(kFileHeaderSize);
  if (headerSize != kCoreHeaderSize && headerSize != kInfoHeaderSize && headerSize != kV4HeaderSize &&
      headerSize != kV5HeaderSize) {
    return headerSize > file.Size() - kFileHeaderSize ? PictureStatus::kHeaderPastEnd
                                                      : PictureStatus::kUnsupportedFormat;
  }
  if (kFileHeaderSize + headerSize > file.Size()) return PictureStatus::kHeaderPastEnd;

  const InfoFields info = ReadInfoFields(file);
  if (!IsSupported(info)) return PictureStatus::kUnsupportedFormat;
  if (!IsDrawableSize(info)) return PictureStatus::kSizeNotDrawable;

  // Everything the drawing call reads behind the info header.
  const uint64_t available = file.Size() - kFileHeaderSize;
  uint64_t infoLength = headerSize + info.maskBytes + info.colorCount * info.colorSize;
  if (infoLength > available) return PictureStatus::kColorTablePastEnd;
  if (headerSize == kV5HeaderSize) {
    uint32_t colorSpace = file.U32(kFileHeaderSize + 56);
    if (colorSpace == kProfileLinked || colorSpace == kProfileEmbedded) {
      uint64_t profileEnd = uint64_t{file.U32(kFileHeaderSize + 112)} + file.U32(kFileHeaderSize + 116);
      if (profileEnd > available) return PictureStatus::kColorTablePastEnd;
      infoLength = std::max(infoLength, profileEnd);
    }
  }

  const bool compressed = info.compression == kRle8 || info.compression == kRle4;
  const uint64_t offset = file.U32(10);
  const uint64_t rowsLength =
      compressed ? info.sizeImage
                 : RowBytes(info.width, info.bitCount) * static_cast<uint64_t>(info.height < 0 ? -info.height : info.height);
  if (rowsLength == 0 || offset > file.Size() || rowsLength > file.Size() - offset) {
    return PictureStatus::kPixelsPastEnd;
  }

  CBmpPicture result;
  result.m_info.assign(file.At(kFileHeaderSize), file.At(kFileHeaderSize) + infoLength);
  result.m_width = static_cast<int>(info.width);
  result.m_height = static_cast<int>(info.height);
  result.m_bitCount = info.bitCount;
  result.m_compression = info.compression;
  if (compressed) {
    // Expanded here, so the drawing call never follows runs through memory.
    result.m_bits = ExpandRunLength(file.At(offset), rowsLength, info);
    result.m_compression = kRgb;
    for (size_t i = 0; i < 4; ++i) {
      result.m_info[kCompressionAt + i] = 0;
      result.m_info[kSizeImageAt + i] = static_cast<unsigned char>(result.m_bits.size() >> (8 * i));
    }
  } else {
    result.m_bits.assign(file.At(offset), file.At(offset) + rowsLength);
  }
  picture = std::move(result);
  return PictureStatus::kReady;
}

PictureStatus ReadPicture(CFileAccess& files, const std::string& path, CBmpPicture& picture) {
  if (!files.Exists(path)) return PictureStatus::kMissing;
  std::string bytes;
  if (!files.ReadAll(path, bytes)) return PictureStatus::kUnreadable;
  return ParseBmp(bytes, picture);
}
