/*
 * Tests the checks that notice a settings file saved in the wrong encoding, or a field that almost
 * matches a key. IsSavedAsUtf8 judges a whole text, NearMissKey judges one field, and
 * TabKeyNearMiss judges the tab key with what follows it. Texts are written here in UTF-8 and pass
 * through Cp932, so each case holds the bytes that a file Tabbo reads would hold.
 */
#include "tabbo/settings_traps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "encoding/cp932_text.h"

namespace {

// The code page 932 bytes of `utf8`, as a settings file saved right holds it.
std::string Cp932(const std::string& utf8) { return Cp932FromUtf8(utf8).value(); }

const char kUtf8Mark[] = "\xef\xbb\xbf";
// Kept in UTF-8: Cp932(kMenu) is the same menu as Tabbo reads it, and its last three lines begin
// with keys.
const std::string kMenu = "REM 作図メニュー\r\nダイヤログの名称 作図\r\nボタン番号 1\r\n文字 ハッチ\r\n";

// A byte-order mark settles UTF-8 even before ASCII alone; without one, only a key spelled in
// UTF-8 at the start of a line counts, not UTF-8 in a comment or value, and text cut off
// mid-character or empty text reads as not UTF-8.
TEST(IsSavedAsUtf8, AMarkOrKeysThatAreKeysOnlyInUtf8) {
  struct CCase {
    const char* what;
    std::string text;
    bool utf8;
  } cases[] = {
      {"code page 932, as Tabbo reads it", Cp932(kMenu), false},
      {"UTF-8", kMenu, true},
      {"UTF-8 with a byte-order mark", kUtf8Mark + kMenu, true},
      {"a byte-order mark before ASCII alone", std::string(kUtf8Mark) + "REM menu\r\n", true},
      {"ASCII alone reads alike either way", "REM menu\r\nREM 1 2 3\r\n", false},
      {"UTF-8 in a comment alone is no key", "REM 作図メニュー\r\n", false},
      {"UTF-8 in a value alone is no key", Cp932("ボタン番号 1\r\n") + "REM x\r\n", false},
      {"the key of the last line, with no line end", "REM x\r\nタブの名称0 作図", true},
      {"UTF-8 that breaks off", kMenu + "\xe4\xbd", false},
      {"empty", "", false},
  };
  for (const CCase& c : cases) EXPECT_EQ(IsSavedAsUtf8(c.text), c.utf8) << c.what;
}

TEST(NearMissKey, NamesTheKeyAFieldProbablyMeans) {
  struct CCase {
    const char* field;  // UTF-8 here, code page 932 in the file
    KeyMiss how;
    const char* meant;
  } cases[] = {
      {"ダイアログの名称", KeyMiss::kMisspelled, "ダイヤログの名称"},  // a character changed
      {"ボタン番", KeyMiss::kMisspelled, "ボタン番号"},                // dropped
      {"編集ソフト", KeyMiss::kMisspelled, "編集用ソフト"},            // dropped
      {"起動分", KeyMiss::kMisspelled, "起動文"},
      {"ボタンの番号", KeyMiss::kMisspelled, "ボタン番号"},  // added
      {"文字色", KeyMiss::kMisspelled, "文字の色"},          // nearer the longer key than "文字" and a value
      {"タブ名称0", KeyMiss::kMisspelled, "タブの名称0"},    // the tab's digit kept
      {"タブの名前2", KeyMiss::kMisspelled, "タブの名称2"},
      {"ボタン番号　1", KeyMiss::kFullWidthBlank, "ボタン番号"},
      {"　画像", KeyMiss::kFullWidthBlank, "画像"},
      {"ダイヤログの名称　作図　メニュー", KeyMiss::kFullWidthBlank, "ダイヤログの名称"},
      {"ダイアログの名称　作図", KeyMiss::kMisspelled, "ダイヤログの名称"},
      {"ボタン番号1", KeyMiss::kNoBlank, "ボタン番号"},
      {"画像hatch.bmp", KeyMiss::kNoBlank, "画像"},
      {"文字ハッチ", KeyMiss::kNoBlank, "文字"},
      {"文字の色255", KeyMiss::kNoBlank, "文字の色"},  // the longest key it begins with
  };
  for (const CCase& c : cases) {
    // Both the field and the key it names are compared as code page 932 bytes, the form they take
    // in a file.
    std::optional<CKeyNearMiss> miss = NearMissKey(Cp932(c.field));
    ASSERT_TRUE(miss.has_value()) << c.field;
    EXPECT_EQ(miss->how, c.how) << c.field;
    EXPECT_EQ(miss->meant, Cp932(c.meant)) << c.field;
  }
}

// A single character, an unrelated word, a lower-case "rem", a long run of one letter, a lone
// full-width blank and an empty field are all too far from any key.
TEST(NearMissKey, FarFromEveryKey) {
  for (const std::string& field : {Cp932("色"), Cp932("メニュー"), std::string("Colour"), std::string("rem"),
                                   std::string(100, 'x'), Cp932("　"), std::string("")}) {
    EXPECT_FALSE(NearMissKey(field).has_value()) << field;
  }
  // The bytes of a full-width blank that straddle two characters are none:
  // "\x81\x81" is one character, "@" (0x40) the next.
  std::optional<CKeyNearMiss> miss = NearMissKey(Cp932("ボタン番号") + "\x81\x81@1");
  // With no real full-width blank found, the key followed at once by more characters counts as a
  // missing blank.
  ASSERT_TRUE(miss.has_value());
  EXPECT_EQ(miss->how, KeyMiss::kNoBlank);
}

// The tab key followed by nothing, or by one character (half-width or full-width digit), is no
// miss; anything more after it gets reported with the key and the digit it carried.
TEST(TabKeyNearMiss, MoreThanTheTabsDigitAfterTheKey) {
  struct CCase {
    const char* field;
    std::optional<KeyMiss> how;
    const char* meant;
  } cases[] = {
      {"タブの名称0", std::nullopt, ""},
      {"タブの名称", std::nullopt, ""},
      {"タブの名称０", std::nullopt, ""},  // a full-width digit is one character too
      {"タブの名称0　作図", KeyMiss::kFullWidthBlank, "タブの名称0"},
      {"タブの名称　作図", KeyMiss::kFullWidthBlank, "タブの名称"},
      {"タブの名称0作図", KeyMiss::kNoBlank, "タブの名称0"},
  };
  for (const CCase& c : cases) {
    std::optional<CKeyNearMiss> miss = TabKeyNearMiss(Cp932(c.field));
    ASSERT_EQ(miss.has_value(), c.how.has_value()) << c.field;
    if (!miss) continue;
    EXPECT_EQ(miss->how, *c.how) << c.field;
    EXPECT_EQ(miss->meant, Cp932(c.meant)) << c.field;
  }
}

}  // namespace
