/*
 * Tests the BMP reader behind the menu's button pictures. ParseBmp checks a file's bytes and fills
 * a CBmpPicture (header bytes in m_info, pixel rows in m_bits, size and format fields), or returns
 * a PictureStatus saying why not and leaves the picture alone. DecodePixels and CPixelReader turn
 * an accepted picture into colours. ReadPicture and LoadButtonPicture add file access through a
 * CFileAccess, here mostly the in-memory CMemoryFiles. BuildBmp lays out a CBmpLayout, and most
 * cases change one field to reach one path.
 */
#include "tabbo/bmp_picture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/picture_pixels.h"
#include "tests/support/tool_fixture.h"
#include "tests/unit/tabbo/tabbo_test_support.h"

namespace {

using tabbo_test::BuildBmp;
using tabbo_test::CBmpLayout;
using tabbo_test::CMemoryFiles;
using tabbo_test::GrayTable;

// Lets byte vectors be compared with the strings BuildBmp produces.
std::string Bytes(const std::vector<unsigned char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(BmpPicture, TrueColorPictureGivesHeaderAndRows) {
  CBmpLayout layout;
  layout.pixels =
      "ABCDEFgh"
      "IJKLMNij";
  // Bytes after the rows are allowed. Two 3-byte pixels make 6 bytes, padded to 8 per row, so "gh"
  // and "ij" are row padding inside the 16 bytes of m_bits. m_info holds the 40-byte header after
  // the 14-byte file header.
  const std::string file = BuildBmp(layout) + "trailing bytes";
  CBmpPicture picture;
  ASSERT_EQ(ParseBmp(file, picture), PictureStatus::kReady);
  EXPECT_EQ(Bytes(picture.m_info), file.substr(14, 40));
  EXPECT_EQ(Bytes(picture.m_bits), layout.pixels);
  EXPECT_EQ(picture.m_width, 2);
  EXPECT_EQ(picture.m_height, 2);
  EXPECT_EQ(picture.m_bitCount, 24);
}

TEST(BmpPicture, ColorTableMasksAndTopDownRows) {
  CBmpLayout palette;
  palette.width = 3;
  palette.height = -3;  // top-down: turned over for the drawing call
  palette.bitCount = 8;
  palette.table = GrayTable(256);
  // Each row of three one-byte pixels is padded to 4 bytes. The reader turns the rows over and
  // stores a positive height, so the last row given comes first in m_bits.
  palette.pixels = std::string("\x01\x01\x01\0\x02\x02\x02\0\x03\x03\x03\0", 12);
  std::string file = BuildBmp(palette);
  CBmpPicture picture;
  ASSERT_EQ(ParseBmp(file, picture), PictureStatus::kReady);
  EXPECT_EQ(picture.m_info.size(), 40u + 1024u);
  EXPECT_EQ(picture.m_height, 3);
  // Bytes 8 to 11 of the info header hold the height, rewritten as +3 in the copy.
  EXPECT_EQ(Bytes(picture.m_info).substr(8, 4), std::string("\x03\0\0\0", 4));
  EXPECT_EQ(Bytes(picture.m_bits), std::string("\x03\x03\x03\0\x02\x02\x02\0\x01\x01\x01\0", 12));

  palette.height = -2;
  palette.pixels = std::string(8, '\x05');
  palette.colorsUsed = 2;  // a short table
  palette.table = GrayTable(2);
  // Only two table entries, 8 bytes, follow the header here, while every pixel byte is 5, an index
  // past them.
  ASSERT_EQ(ParseBmp(BuildBmp(palette), picture), PictureStatus::kReady);
  EXPECT_EQ(Bytes(picture.m_info).substr(40, 8), GrayTable(2));
  EXPECT_EQ(picture.m_info.size(), 40u + 1024u);  // padded: every index stays inside

  CBmpLayout masks;
  masks.bitCount = 16;
  masks.compression = 3;
  masks.table = std::string("\x00\xf8\x00\x00\xe0\x07\x00\x00\x1f\x00\x00\x00", 12);
  masks.pixels = std::string(8, '\x01');
  // With 16 bits and compression 3, three 4-byte masks follow the header; m_info keeps them
  // straight after its 40 header bytes.
  ASSERT_EQ(ParseBmp(BuildBmp(masks), picture), PictureStatus::kReady);
  EXPECT_EQ(Bytes(picture.m_info).substr(40), masks.table);
}

TEST(BmpPicture, CoreHeaderWithThreeByteColors) {
  // 12-byte header: 16-bit width and height, planes, bit count; 2 colors of
  // 3 bytes; one row of 2 pixels at 1 bit.
  std::string info = std::string("\x0c\0\0\0\x02\0\x01\0\x01\0\x01\0", 12) + std::string("\0\0\xff\xff\0\0", 6);
  // The pixel offset 0x20 is 32 = 14 + 12 + 6: file header, core header, then two 3-byte colours.
  // The single pixel byte 0x40 gives the first pixel index 0 and the second index 1, high bit
  // first.
  std::string file =
      std::string("BM\0\0\0\0\0\0\0\0", 10) + std::string("\x20\0\0\0", 4) + info + std::string("\x40\0\0\0", 4);
  CBmpPicture picture;
  ASSERT_EQ(ParseBmp(file, picture), PictureStatus::kReady);
  EXPECT_EQ(Bytes(picture.m_info), info);
  EXPECT_EQ(DecodePixels(picture), (std::vector<RgbColor>{MakeRgb(255, 0, 0), MakeRgb(0, 0, 255)}));
  // 30 bytes keep the file and core headers (26 bytes) but only 4 of the 6 table bytes, so the
  // table is what runs past the end.
  EXPECT_EQ(ParseBmp(file.substr(0, 30), picture), PictureStatus::kColorTablePastEnd);
}

TEST(BmpPicture, RunLengthRowsAreExpandedForTheDrawingCall) {
  CBmpLayout rle;
  rle.width = 6;
  rle.height = 2;
  rle.bitCount = 8;
  rle.compression = 1;
  rle.table = GrayTable(256);
  // Row 0: three 7s, then the absolute pixels 1 2 3 (padded to a word); end
  // of line; row 1: a run far past the right edge (cut there), end of picture.
  rle.pixels = std::string("\x03\x07\x00\x03\x01\x02\x03\x00\x00\x00\xff\x09\x00\x01", 14);
  // The compressed length is taken from sizeImage; a later case shows that a run-length file
  // without it is refused.
  rle.sizeImage = static_cast<uint32_t>(rle.pixels.size());
  CBmpPicture picture;
  ASSERT_EQ(ParseBmp(BuildBmp(rle), picture), PictureStatus::kReady);
  // Six 8-bit pixels pad to 8 bytes a row, so two rows give 16 bytes. The run past the edge leaves
  // six 9s, and row bytes no record fills stay 0.
  EXPECT_EQ(Bytes(picture.m_bits), std::string("\x07\x07\x07\x01\x02\x03\x00\x00\x09\x09\x09\x09\x09\x09\x00\x00", 16));
  // Once expanded, the picture is held as uncompressed: the compression field at header offset 16
  // reads 0, and the image size at offset 20 gives the 16 expanded bytes.
  EXPECT_EQ(picture.m_compression, 0);
  EXPECT_EQ(picture.m_info[16], 0);   // the copied header says uncompressed
  EXPECT_EQ(picture.m_info[20], 16);  // of 16 bytes

  // A delta past the bottom, and runs that stop mid-record, end quietly.
  rle.pixels = std::string("\x00\x02\x01\x05\x04\x09\x00\x05\x01", 9);
  rle.sizeImage = static_cast<uint32_t>(rle.pixels.size());
  // Malformed records at the end stop the expansion but do not refuse the file.
  EXPECT_EQ(ParseBmp(BuildBmp(rle), picture), PictureStatus::kReady);
}

struct CBadCase {
  const char* name;
  std::string file;
  PictureStatus status;
};

// A default layout with one field changed by spoil, so each case differs from a good file in that
// field only.
std::string Spoiled(void (*spoil)(CBmpLayout&)) {
  CBmpLayout layout;
  spoil(layout);
  return BuildBmp(layout);
}

TEST(BmpPicture, FilesThatWouldBeReadPastTheirEndAreRejected) {
  const std::string good = BuildBmp(CBmpLayout());
  // Each status names the part that would have been read past the end, or the field that makes the
  // picture undrawable or unsupported.
  const CBadCase cases[] = {
      {"empty", "", PictureStatus::kNotBmp},
      {"not BM", "PK" + good.substr(2), PictureStatus::kNotBmp},
      {"lower-case bm", "bm" + good.substr(2), PictureStatus::kNotBmp},
      {"BM alone", "BM", PictureStatus::kHeaderPastEnd},
      {"file header only", good.substr(0, 14), PictureStatus::kHeaderPastEnd},
      {"info header cut short", good.substr(0, 30), PictureStatus::kHeaderPastEnd},
      {"pixel rows cut short", good.substr(0, good.size() - 1), PictureStatus::kPixelsPastEnd},
      {"offset past the end", Spoiled([](CBmpLayout& s) { s.offset = 1000; }), PictureStatus::kPixelsPastEnd},
      {"offset far past the end", Spoiled([](CBmpLayout& s) { s.offset = 0xFFFFFFF0; }), PictureStatus::kPixelsPastEnd},
      {"rows past the end", Spoiled([](CBmpLayout& s) { s.height = 3; }), PictureStatus::kPixelsPastEnd},
      {"color table past the end", Spoiled([](CBmpLayout& s) {
         s.bitCount = 8;
         // The table given is shorter than what the 8-bit header calls for, so the reader stops at
         // the table.
         s.table = GrayTable(2);
       }),
       PictureStatus::kColorTablePastEnd},
      {"colors used beyond the file", Spoiled([](CBmpLayout& s) { s.colorsUsed = 0xFFFFFFFF; }),
       PictureStatus::kColorTablePastEnd},
      {"masks past the end", Spoiled([](CBmpLayout& s) {
         s.bitCount = 32;
         s.compression = 3;
         // No masks are laid out, and the eight pixel bytes after the header are fewer than the
         // twelve that three masks take.
         s.pixels = "12345678";
       }),
       PictureStatus::kColorTablePastEnd},
      {"compressed without biSizeImage", Spoiled([](CBmpLayout& s) {
         s.bitCount = 8;
         s.compression = 1;
         s.table = GrayTable(256);
       }),
       PictureStatus::kPixelsPastEnd},
      {"compressed size past the end", Spoiled([](CBmpLayout& s) {
         s.bitCount = 8;
         s.compression = 1;
         s.table = GrayTable(256);
         // sizeImage claims 17 compressed bytes, more than follow the offset.
         s.sizeImage = 17;
       }),
       PictureStatus::kPixelsPastEnd},
      {"width 0", Spoiled([](CBmpLayout& s) { s.width = 0; }), PictureStatus::kSizeNotDrawable},
      {"height 0", Spoiled([](CBmpLayout& s) { s.height = 0; }), PictureStatus::kSizeNotDrawable},
      {"negative width", Spoiled([](CBmpLayout& s) { s.width = -2; }), PictureStatus::kSizeNotDrawable},
      {"absurd width", Spoiled([](CBmpLayout& s) { s.width = 0x7FFFFFFF; }), PictureStatus::kPixelsPastEnd},
      {"most negative height", Spoiled([](CBmpLayout& s) { s.height = -2147483647 - 1; }),
       PictureStatus::kSizeNotDrawable},
      {"bit count 0 (JPEG inside)", Spoiled([](CBmpLayout& s) {
         s.bitCount = 0;
         s.compression = 4;
       }),
       PictureStatus::kUnsupportedFormat},
      {"bit count 7", Spoiled([](CBmpLayout& s) { s.bitCount = 7; }), PictureStatus::kUnsupportedFormat},
      {"top-down run lengths", Spoiled([](CBmpLayout& s) {
         // Run-length rows stored top-down are refused as unsupported rather than read.
         s.height = -2;
         s.bitCount = 8;
         s.compression = 1;
         s.sizeImage = 2;
       }),
       PictureStatus::kUnsupportedFormat},
  };
  for (const CBadCase& c : cases) {
    CBmpPicture picture;
    picture.m_width = 99;
    EXPECT_EQ(ParseBmp(c.file, picture), c.status) << c.name;
    // m_width is set to 99 beforehand; a refused file must not have written anything into the
    // picture.
    EXPECT_EQ(picture.m_width, 99) << c.name << ": the picture must stay untouched";
    EXPECT_TRUE(IsFormatProblem(c.status)) << c.name;
  }

  std::string unknownHeader = good + std::string(100, '\0');
  // Byte 14 is the low byte of the info header's size. With 64 the header would fit but is
  // refused; with 255 it reaches past the end even of the padded file.
  unknownHeader[14] = 64;  // an OS/2 2.x header no drawing call takes
  CBmpPicture picture;
  EXPECT_EQ(ParseBmp(unknownHeader, picture), PictureStatus::kUnsupportedFormat);
  unknownHeader[14] = '\xff';
  EXPECT_EQ(ParseBmp(unknownHeader, picture), PictureStatus::kHeaderPastEnd);
}

TEST(BmpPicture, EveryCutOrSpoiledHeaderByteStaysInside) {
  // Run under the address sanitizer, this shows that no length in the file
  // makes the reader, or the decoding of what it accepts, step outside.
  CBmpLayout layout;
  layout.bitCount = 8;
  layout.colorsUsed = 4;
  layout.table = GrayTable(4);
  layout.pixels = std::string(8, '\x01');
  const std::string file = BuildBmp(layout);
  for (size_t length = 0; length < file.size(); ++length) {
    CBmpPicture picture;
    // Every proper prefix of the valid file is refused.
    EXPECT_NE(ParseBmp(file.substr(0, length), picture), PictureStatus::kReady) << length;
  }
  // Each byte after "BM" in both headers is set in turn to a few boundary values. Whatever is
  // still accepted must decode to exactly width × height colours.
  for (size_t at = 2; at < 14 + 40; ++at) {
    for (char value : {'\x00', '\x01', '\x03', '\x7f', '\x80', '\xff'}) {
      std::string spoiled = file;
      spoiled[at] = value;
      CBmpPicture picture;
      if (ParseBmp(spoiled, picture) == PictureStatus::kReady) {
        std::vector<RgbColor> pixels = DecodePixels(picture);
        EXPECT_EQ(pixels.size(), static_cast<size_t>(picture.m_width) * static_cast<size_t>(picture.m_height))
            << "byte " << at << " = " << static_cast<int>(static_cast<unsigned char>(value));
      }
    }
  }
}

// Sizes are limited only where memory needs it: uncompressed rows come from
// the file and are bounded by it, run-length rows by kMaxExpandedBytes once
// expanded, and a file above CFileAccess::kMaxFileBytes is not read. Each
// limit is a format problem, never a missing file.
TEST(BmpPicture, SizeLimitsOnlyWhereMemoryNeedsThem) {
  struct CSizeCase {
    const char* name;
    CBmpLayout layout;
    PictureStatus status;
  };
  // Palette formats get a full grey table of 2^bits entries; compressed ones get a sizeImage equal
  // to the bytes given.
  auto layout = [](int32_t width, int32_t height, uint16_t bits, uint32_t compression, std::string pixels) {
    CBmpLayout s;
    s.width = width;
    s.height = height;
    s.bitCount = bits;
    s.compression = compression;
    if (bits <= 8) s.table = GrayTable(1 << bits);
    if (compression != 0) s.sizeImage = static_cast<uint32_t>(pixels.size());
    s.pixels = std::move(pixels);
    return s;
  };
  const std::string endOfPicture("\x00\x01", 2);
  // 9000 one-bit pixels make 1125 bytes, padded to 1128. A 1 × 9000 top-down picture has 9000 rows
  // of 4 bytes, 36000 bytes. 8192 × 8192 one-byte pixels, 67108864 bytes, is exactly the expansion
  // limit, and one more row goes past it. The 4-bit case must give kExpandsTooLarge, not a size
  // that wraps around.
  const CSizeCase cases[] = {
      {"a wide uncompressed picture", layout(9000, 1, 1, 0, std::string(1128, '\x55')), PictureStatus::kReady},
      {"a tall top-down uncompressed picture", layout(1, -9000, 1, 0, std::string(36000, '\x80')),
       PictureStatus::kReady},
      {"run-length rows of exactly the limit", layout(8192, 8192, 8, 1, endOfPicture), PictureStatus::kReady},
      {"run-length rows one row beyond the limit", layout(8192, 8193, 8, 1, endOfPicture),
       PictureStatus::kExpandsTooLarge},
      {"4-bit run-length rows far beyond the limit", layout(0x7FFFFFFF, 0x7FFFFFFF, 4, 2, endOfPicture),
       PictureStatus::kExpandsTooLarge},
      {"a height of -2^31, which no int holds as a positive height", layout(1, INT32_MIN, 1, 0, std::string(64, '\0')),
       PictureStatus::kSizeNotDrawable},
  };
  for (const CSizeCase& c : cases) {
    CBmpPicture picture;
    const PictureStatus status = ParseBmp(BuildBmp(c.layout), picture);
    EXPECT_EQ(status, c.status) << c.name;
    if (status == PictureStatus::kReady) {
      EXPECT_EQ(picture.m_width, c.layout.width) << c.name;
      // An accepted picture always reports a positive height, top-down or not.
      EXPECT_EQ(picture.m_height, c.layout.height < 0 ? -c.layout.height : c.layout.height) << c.name;
    } else {
      EXPECT_TRUE(IsFormatProblem(status)) << c.name;
    }
  }

  // A wide picture is read pixel by pixel at any column.
  CBmpPicture wide;
  ASSERT_EQ(ParseBmp(BuildBmp(cases[0].layout), wide), PictureStatus::kReady);
  // Column 8999 lies in byte 1124, the last used byte of the 1128-byte row.
  const CPixelReader pixels(wide);
  ASSERT_TRUE(pixels.IsValid());
  EXPECT_EQ(pixels.At(8998, 0), MakeRgb(0, 0, 0));  // 0x55: the even columns 0,
  EXPECT_EQ(pixels.At(8999, 0), MakeRgb(1, 1, 1));  // the odd ones 1
}

TEST(BmpPicture, AFileAboveTheReadLimitIsAFormatProblemAndIsNotRead) {
  CMemoryFiles files;
  files.m_files["huge.bmp"] = BuildBmp(CBmpLayout());
  files.m_claimedSizes["huge.bmp"] = CFileAccess::kMaxFileBytes + 1;
  // The file claims one byte above the read limit and is locked. A read would give kUnreadable, so
  // kFileTooLarge shows the size was checked first, and the existing file is not replaced by the
  // fallback.
  files.m_locked.insert("huge.bmp");  // reading it would fail as unreadable
  CBmpPicture picture;
  const CPictureLoad load = LoadButtonPicture(files, "huge.bmp", "", picture);
  EXPECT_FALSE(load.fellBack);
  EXPECT_EQ(load.path, "huge.bmp");
  EXPECT_EQ(load.status, PictureStatus::kFileTooLarge);
  EXPECT_TRUE(IsFormatProblem(load.status));

  files.m_locked.clear();
  // A size equal to the limit is read.
  files.m_claimedSizes["huge.bmp"] = CFileAccess::kMaxFileBytes;  // at the limit: read
  EXPECT_EQ(ReadPicture(files, "huge.bmp", picture), PictureStatus::kReady);

  // A real file: sparse, so it takes no room on the disk.
  CTempFolder folder;
  folder.WriteFile("big.bmp", BuildBmp(CBmpLayout()));
  // resize_file extends the file past the limit. The disk access refuses it too and leaves the
  // output string empty.
  std::filesystem::resize_file(folder.Path() + "big.bmp", CFileAccess::kMaxFileBytes + 1);
  CStdFileAccess disk(folder.Path());
  EXPECT_EQ(ReadPicture(disk, "big.bmp", picture), PictureStatus::kFileTooLarge);
  std::string bytes;
  EXPECT_FALSE(disk.ReadAll("big.bmp", bytes));
  EXPECT_TRUE(bytes.empty());
}

TEST(BmpPicture, ReadPictureTellsMissingAndUnreadableApart) {
  CMemoryFiles files;
  files.m_files["good.bmp"] = BuildBmp(CBmpLayout());
  files.m_files["text.bmp"] = "hello";
  files.m_folders.insert("folder.bmp");
  CBmpPicture picture;
  EXPECT_EQ(ReadPicture(files, "good.bmp", picture), PictureStatus::kReady);
  EXPECT_EQ(ReadPicture(files, "none.bmp", picture), PictureStatus::kMissing);
  // A folder under the picture's name exists but cannot be read, which is kept apart from a name
  // that is missing.
  EXPECT_EQ(ReadPicture(files, "folder.bmp", picture), PictureStatus::kUnreadable);
  EXPECT_EQ(ReadPicture(files, "text.bmp", picture), PictureStatus::kNotBmp);
  EXPECT_FALSE(IsFormatProblem(PictureStatus::kMissing));
  // Missing and unreadable files are access problems, not format problems.
  EXPECT_FALSE(IsFormatProblem(PictureStatus::kUnreadable));
}

TEST(BmpPicture, LoadButtonPictureFallsBackOnlyWhenNothingExists) {
  CMemoryFiles files;
  files.m_files["a.bmp"] = BuildBmp(CBmpLayout());
  files.m_files["text.bmp"] = "hello";
  CBmpPicture picture;
  CPictureLoad load = LoadButtonPicture(files, "a.bmp", "", picture);
  EXPECT_FALSE(load.fellBack);
  EXPECT_EQ(load.path, "a.bmp");
  EXPECT_EQ(load.status, PictureStatus::kReady);

  // A file that exists is reported with its own status, even when it is no BMP.
  load = LoadButtonPicture(files, "text.bmp", "", picture);  // exists: no fallback, a format problem
  EXPECT_FALSE(load.fellBack);
  EXPECT_EQ(load.status, PictureStatus::kNotBmp);

  // Only a missing file or an empty name turns to "BitS0.bmp". When that is missing too, the
  // status is kMissing and the path names the fallback.
  for (const char* path : {"gone.bmp", ""}) {
    load = LoadButtonPicture(files, path, "", picture);
    EXPECT_TRUE(load.fellBack) << path;
    EXPECT_EQ(load.path, "BitS0.bmp") << path;
    EXPECT_EQ(load.status, PictureStatus::kMissing) << path;  // no fallback picture either
  }
  files.m_files["BitS0.bmp"] = BuildBmp(CBmpLayout());
  EXPECT_EQ(LoadButtonPicture(files, "gone.bmp", "", picture).status, PictureStatus::kReady);
}

// The host starts the menu in its own folder: a picture named by a relative
// path is read from there when it is there, else from beside the settings
// file, else the fallback picture is looked for the same way.
TEST(BmpPicture, LoadButtonPictureLooksBesideTheSettingsFile) {
  const std::string menu = "C:\\CadTools\\";
  CMemoryFiles files;
  files.m_files["both.bmp"] = BuildBmp(CBmpLayout());
  files.m_files[menu + "both.bmp"] = "not read";
  files.m_files[menu + "divide.bmp"] = BuildBmp(CBmpLayout());
  files.m_files[menu + "text.bmp"] = "hello";
  files.m_files["D:\\pictures\\own.bmp"] = BuildBmp(CBmpLayout());
  files.m_files[menu + "BitS0.bmp"] = BuildBmp(CBmpLayout());
  struct CLookupCase {
    const char* picture;
    std::string path;  // the path read
    bool fellBack;
    PictureStatus status;
  };
  // A relative name is looked for in the current folder first, then in the settings folder. An
  // absolute name is never looked for elsewhere, and the fallback is looked for the same way as a
  // relative name.
  const CLookupCase cases[] = {
      {"both.bmp", "both.bmp", false, PictureStatus::kReady},  // the current folder first
      {"divide.bmp", menu + "divide.bmp", false, PictureStatus::kReady},
      {"text.bmp", menu + "text.bmp", false, PictureStatus::kNotBmp},  // found there: its own problem
      {"D:\\pictures\\own.bmp", "D:\\pictures\\own.bmp", false, PictureStatus::kReady},
      {"D:\\pictures\\gone.bmp", menu + "BitS0.bmp", true, PictureStatus::kReady},  // absolute: never moved
      {"gone.bmp", menu + "BitS0.bmp", true, PictureStatus::kReady},
      {"", menu + "BitS0.bmp", true, PictureStatus::kReady},
  };
  for (const CLookupCase& c : cases) {
    CBmpPicture picture;
    const CPictureLoad load = LoadButtonPicture(files, c.picture, menu, picture);
    EXPECT_EQ(load.path, c.path) << c.picture;
    EXPECT_EQ(load.fellBack, c.fellBack) << c.picture;
    EXPECT_EQ(load.status, c.status) << c.picture;
  }

  // Without a folder of its own (the settings file in the current folder)
  // nothing is looked for elsewhere.
  CBmpPicture picture;
  // With no settings folder, "divide.bmp" is only looked for in the current folder. It is not
  // there, and neither is the fallback.
  const CPictureLoad load = LoadButtonPicture(files, "divide.bmp", "", picture);
  EXPECT_TRUE(load.fellBack);
  EXPECT_EQ(load.path, "BitS0.bmp");
  EXPECT_EQ(load.status, PictureStatus::kMissing);
}

TEST(BmpPicture, DecodePixelsTopRowFirst) {
  const RgbColor red = MakeRgb(255, 0, 0);
  const RgbColor green = MakeRgb(0, 255, 0);
  const RgbColor blue = MakeRgb(0, 0, 255);
  const RgbColor white = MakeRgb(255, 255, 255);
  const std::string palette = std::string("\xff\x00\x00\x00\x00\xff\x00\x00\x00\x00\xff\x00", 12);
  struct CDecodeCase {
    const char* name;
    CBmpLayout layout;
    std::vector<RgbColor> expected;
  };
  auto layout = [](int32_t height, uint16_t bits, uint32_t compression, std::string table, std::string pixels) {
    CBmpLayout s;
    s.height = height;
    s.bitCount = bits;
    s.compression = compression;
    // For palette formats colorsUsed is the table's bytes over 4, one entry per colour.
    s.colorsUsed = bits <= 8 ? static_cast<uint32_t>(table.size() / 4) : 0;
    s.table = std::move(table);
    s.pixels = std::move(pixels);
    return s;
  };
  // Colours come top row first, so in the bottom-up case the second row in the file comes out
  // first. An index past the table gives kBlack. At 4 and 1 bits the left pixel sits in the byte's
  // high bits.
  const CDecodeCase cases[] = {
      {"24 bits, bottom-up",
       layout(2, 24, 0, "",
              std::string("\x00\x00\xff\x00\xff\x00\0\0"
                          "\xff\x00\x00\xff\xff\xff\0\0",
                          16)),
       {blue, white, red, green}},
      {"8 bits, top-down, an index past the table",
       layout(-2, 8, 0, palette, std::string("\x00\x01\0\0\x02\x09\0\0", 8)),
       {blue, green, red, kBlack}},
      {"4 bits", layout(1, 4, 0, palette, std::string("\x21\0\0\0", 4)), {red, green}},
      {"1 bit", layout(1, 1, 0, palette, std::string("\x40\0\0\0", 4)), {blue, green}},
      {"16 bits, 5-5-5", layout(1, 16, 0, "", std::string("\x00\x7c\x1f\x00", 4)), {red, blue}},
      {"16 bits, masks 5-6-5",
       layout(1, 16, 3, std::string("\x00\xf8\0\0\xe0\x07\0\0\x1f\0\0\0", 12), std::string("\xe0\x07\x00\xf8", 4)),
       {green, red}},
      {"32 bits", layout(1, 32, 0, "", std::string("\x00\xff\x00\x80\xff\x00\x00\x00", 8)), {green, blue}},
  };
  for (const CDecodeCase& c : cases) {
    CBmpPicture picture;
    ASSERT_EQ(ParseBmp(BuildBmp(c.layout), picture), PictureStatus::kReady) << c.name;
    EXPECT_EQ(DecodePixels(picture), c.expected) << c.name;
  }

  CBmpPicture unfilled;
  // A picture never parsed decodes to no colours.
  EXPECT_TRUE(DecodePixels(unfilled).empty());
}

}  // namespace
