#include "encoding/cp932_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "encoding/utf8_text.h"

#ifdef _WIN32
#include "platform/win32/wide_text.h"
#endif

namespace {

// The code page 932 form of a UTF-8 literal of the test.
std::string Cp932(const std::string& utf8) { return Cp932FromUtf8(utf8).value(); }

// A second byte that looks like a capital ("\x83\x41", ア) or a backslash
// ("\x95\x5c", 表; "\x83\x5c", ソ) is part of its character: never folded,
// never a separator. Walked byte by byte, ア.bmp and ヂ.bmp ("\x83\x61")
// were one file, 表.bmp was ".bmp" and 表示.bmp was taken for 示.bmp.
TEST(Cp932Text, FileNameKeyTakesEachCharacterWhole) {
  const struct {
    const char* path;
    const char* key;
  } cases[] = {
      {"ア.bmp", "ア.bmp"},       {"ヂ.bmp", "ヂ.bmp"},   {"表.bmp", "表.bmp"},
      {"表示.bmp", "表示.bmp"},   {"ソ\\x.bmp", "x.bmp"}, {"C:\\Menu\\BitS0.BMP", "bits0.bmp"},
      {"menu/表/A.Bmp", "a.bmp"}, {"ｱｲ.BMP", "ｱｲ.bmp"},   {"folder\\", ""},
      {"Ａ.BMP", "Ａ.bmp"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8FromCp932(FileNameKey(Cp932(c.path))), c.key) << c.path;
  EXPECT_NE(FileNameKey(Cp932("ア.bmp")), FileNameKey(Cp932("ヂ.bmp")));
  EXPECT_NE(FileNameKey(Cp932("表示.bmp")), FileNameKey(Cp932("示.bmp")));
}

// Only A to Z and a to z fold, and only where they are characters of their
// own: the bytes of a Japanese character stay as they are, whatever the C
// library's locale.
TEST(Cp932Text, FoldsOnlyAsciiCharacters) {
  EXPECT_EQ(LowerAscii("Kessra.EXE"), "kessra.exe");
  EXPECT_EQ(UpperAscii("ansi_932"), "ANSI_932");
  EXPECT_EQ(LowerAscii("\x83\x41\xc4@[`{"), "\x83\x41\xc4@[`{");
  EXPECT_EQ(UpperAscii("\x83\x61z\xe4z"), "\x83\x61Z\xe4z");  // 0xe4 begins a character of two
  EXPECT_EQ(LowerAscii("A\x83"), "a\x83");                    // a lead byte at the end stands alone
  const struct {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {
      {"Unregister", "unREGISTER", true}, {"", "", true},      {"Unregister", "Unregiste", false},
      {"Unregiste", "Unregister", false}, {"a[", "A{", false}, {"\xc4", "\xe4", false},
      {"\x83\x41", "\x83\x61", false},  // ア and ヂ
  };
  for (const auto& c : cases) EXPECT_EQ(EqualsIgnoringAsciiCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

TEST(Cp932Text, CharacterLengthAndLastSeparator) {
  const std::string text = Cp932("a表\\ソ/");
  EXPECT_EQ(Cp932CharacterLength(text, 0), 1u);
  EXPECT_EQ(Cp932CharacterLength(text, 1), 2u);
  EXPECT_EQ(Cp932CharacterLength("\x95", 0), 1u);  // a lead byte at the end
  EXPECT_EQ(LastPathSeparator(text), 6u);
  EXPECT_EQ(LastPathSeparator(Cp932("a\\表")), 1u);
  EXPECT_EQ(LastPathSeparator(Cp932("表ソ")), std::string_view::npos);
}

TEST(Utf8FromCp932, JapaneseAndBrokenBytes) {
  EXPECT_EQ(Utf8FromCp932("\x8a\x84\x95\x74\x90\xa1\x96\x40\x81\x40"), "割付寸法　");
  EXPECT_EQ(Utf8FromCp932("abc\\~"), "abc\\~");
  EXPECT_EQ(Utf8FromCp932(""), "");
  EXPECT_EQ(Utf8FromCp932("\xb1\xdd"), "ｱﾝ");  // half-width katakana, one byte each
  // A lead byte without its second byte, or with one that ends no character:
  // the replacement character U+FFFD, and the text goes on with the next byte.
  EXPECT_EQ(Utf8FromCp932("a\x82"), "a\xef\xbf\xbd");
  EXPECT_EQ(Utf8FromCp932("\x82 b\x8a\x84"), "\xef\xbf\xbd b\xe5\x89\xb2");
  EXPECT_EQ(Utf8FromCp932("\x85\x40"), "\xef\xbf\xbd@");  // a row with no characters
  // The extensions Windows reads: NEC's and IBM's, the user-defined area as
  // private-use characters, 0x80 as U+0080; the single bytes the code page
  // leaves unassigned are none.
  EXPECT_EQ(Utf8FromCp932("\x87\x40\xed\x40\xfa\x40"), "①纊ⅰ");
  EXPECT_EQ(Utf8FromCp932("\xf0\x40\xf9\xfc"), "\xee\x80\x80\xee\x9d\x97");
  EXPECT_EQ(Utf8FromCp932("\x80\xa0\xfd\xff"), "\xc2\x80\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd");
}

TEST(Cp932FromUtf8, JapaneseAndWhatCodePage932Lacks) {
  EXPECT_EQ(Cp932FromUtf8("割付寸法　"), std::string("\x8a\x84\x95\x74\x90\xa1\x96\x40\x81\x40"));
  EXPECT_EQ(Cp932FromUtf8("abc"), std::string("abc"));
  EXPECT_EQ(Cp932FromUtf8(""), std::string(""));
  EXPECT_EQ(Cp932FromUtf8("～∥－"), std::string("\x81\x60\x81\x61\x81\x7c"));  // Windows' own forms
  EXPECT_EQ(Cp932FromUtf8("\xf0\x9f\x98\x80"), std::nullopt);                  // an emoji
  EXPECT_EQ(Cp932FromUtf8("é"), std::nullopt);
  EXPECT_EQ(Cp932FromUtf8("〜"), std::nullopt);            // the wave dash of other code pages: Windows' is ～
  EXPECT_EQ(Cp932FromUtf8("a\xff"), std::nullopt);         // no UTF-8
  EXPECT_EQ(Cp932FromUtf8("\xe5\x89"), std::nullopt);      // cut short
  EXPECT_EQ(Cp932FromUtf8("\xef\xbf\xbd"), std::nullopt);  // U+FFFD itself
}

// Every character that code page 932 holds is written as bytes that read
// back as it; a character two sequences read as gets one of them, always the same.
TEST(Cp932Text, EveryCharacterReadsBackAsItself) {
  for (unsigned codePoint = 0; codePoint < 0x10000; ++codePoint) {
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) continue;
    std::string utf8;
    AppendUtf8(utf8, codePoint);
    std::optional<std::string> cp932 = Cp932FromUtf8(utf8);
    if (!cp932) continue;
    ASSERT_EQ(Utf8FromCp932(*cp932), utf8) << std::hex << codePoint;
  }
}

#ifdef _WIN32
// The tables are Windows' code page 932: every single byte and every pair of
// bytes reads as the system reads it.
TEST(Cp932Text, ReadsEveryByteAndPairAsWindowsDoes) {
  for (int first = 0; first < 256; ++first) {
    std::string one(1, static_cast<char>(first));
    ASSERT_EQ(platform::WideFromUtf8(Utf8FromCp932(one)), platform::WideFromCp932(one)) << first;
    if (!IsCp932LeadByte(one[0])) continue;
    for (int second = 0; second < 256; ++second) {
      std::string two = one + static_cast<char>(second);
      ASSERT_EQ(platform::WideFromUtf8(Utf8FromCp932(two)), platform::WideFromCp932(two)) << first << " " << second;
    }
  }
}
#endif

}  // namespace
