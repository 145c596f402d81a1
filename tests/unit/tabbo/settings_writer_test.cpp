/*
 * Tests EditedSettingsText, which rewrites a settings text so that it reads back as an edited
 * CMenuSettings while keeping every other line, and CheckSettingsValue, which judges whether a
 * value fits in one line. An edit case reads kMenu, changes the model, writes it, reads the result
 * again and compares the two, then looks for the expected lines among the written bytes. When a
 * value cannot be written, the whole text is refused.
 */
#include "tabbo/settings_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "encoding/cp932_text.h"

namespace {

std::string Cp932(const std::string& utf8) { return Cp932FromUtf8(utf8).value(); }

// A menu as authors write them: comments, running colors and editor, a
// button whose lines come in another order, a number repeated.
const std::string kMenu = Cp932(
    "REM 作図メニュー\r\n"
    "ダイヤログの名称 作図\r\n"
    "タブの名称0 割付\r\n"
    "編集用ソフト notepad.exe\r\n"
    "ボタンの色 255 255 224\r\n"
    "ボタン番号 1\r\n"
    "画像 divide.bmp\r\n"
    "文字 等分割\r\n"
    "起動文 kessra_d.bat\r\n"
    "REM 二つ目\r\n"
    "ボタンの色 224 240 255\r\n"
    "ボタン番号 2\r\n"
    "文字 目盛\r\n"
    "ボタン番号 2\r\n"
    "画像 ticks.bmp");

// Both sides of each round trip are read through this one call.
CMenuSettings Read(const std::string& text) { return ReadSettingsText(text); }

// Menus count as equal when the title, every tab name and every entry match.
bool SameMenu(const CMenuSettings& a, const CMenuSettings& b) {
  return a.m_title == b.m_title && a.m_tabNames == b.m_tabNames && a.m_entries == b.m_entries;
}

TEST(EditedSettingsText, AnUneditedMenuKeepsItsBytes) {
  for (const std::string& text : {kMenu, std::string(), Cp932("REM a\nダイヤログの名称 b\n"), std::string("x\r\r\n")}) {
    // An unedited model gives back exactly the bytes it was read from, including empty text, bare
    // LF endings and a stray CR.
    EXPECT_EQ(EditedSettingsText(text, Read(text)), text);
  }
}

// New lines for a button go after its last number line (button 2 has two), and a tab named nowhere
// gets its line at the start. Because a color line applies to every later button, changing button
// 1's color appends all running values and its number line again at the end, leaving button 2's
// colors as they were.
TEST(EditedSettingsText, AnEditedMenuReadsBackAsEditedAndKeepsTheOtherLines) {
  struct CCase {
    const char* what;
    std::function<void(CMenuSettings&)> edit;
    std::string expected;  // UTF-8 here; the whole text written
  } cases[] = {
      {"the title, in its line", [](CMenuSettings& s) { s.m_title = Cp932("新しい名前"); },
       "REM 作図メニュー\r\nダイヤログの名称 新しい名前\r\n"},
      {"a caption, in its line", [](CMenuSettings& s) { s.m_entries[1].m_caption = Cp932("半分"); }, "文字 半分\r\n"},
      {"a tab named nowhere: its line at the start", [](CMenuSettings& s) { s.m_tabNames[3] = Cp932("帯"); },
       "タブの名称3 帯\r\nREM 作図メニュー\r\n"},
      {"a command not yet set: after the button's last number line",
       [](CMenuSettings& s) { s.m_entries[2].m_command = "ticks.bat"; },
       "ボタン番号 2\r\n起動文 ticks.bat\r\n画像 ticks.bmp"},  // the last line, without a line end as it was
      {"a caption emptied", [](CMenuSettings& s) { s.m_entries[2].m_caption.clear(); }, "ボタン番号 2\r\n文字\r\n"},
      {"a color: running values and the number again at the end",
       [](CMenuSettings& s) { s.m_entries[1].m_buttonColor = MakeRgb(1, 2, 3); },
       "画像 ticks.bmp\r\nボタンの色 1 2 3\r\n文字の色 0 0 0\r\n編集用ソフト notepad.exe\r\nボタン番号 1\r\n"},
      {"a new button: all its lines at the end",
       [](CMenuSettings& s) {
         // Entry 45 has no number line, so all its lines go at the end, its unchanged colors
         // written out with it.
         s.m_entries[45].m_caption = Cp932("予備");
         s.m_entries[45].m_editor = "edit.exe";
       },
       "画像 ticks.bmp\r\nボタンの色 240 240 240\r\n文字の色 0 0 0\r\n編集用ソフト edit.exe\r\nボタン番号 45\r\n文字 "
       "予備\r\n"},
  };
  for (const CCase& c : cases) {
    CMenuSettings edited = Read(kMenu);
    c.edit(edited);
    std::optional<std::string> text = EditedSettingsText(kMenu, edited);
    ASSERT_TRUE(text) << c.what;
    EXPECT_TRUE(SameMenu(Read(*text), edited)) << c.what;
    EXPECT_NE(text->find(Cp932(c.expected)), std::string::npos) << c.what << ":\n" << Utf8FromCp932(*text);
    // Each case also checks that the comment and color line before button 2 survive untouched.
    EXPECT_NE(text->find(Cp932("REM 二つ目\r\nボタンの色 224 240 255\r\n")), std::string::npos) << c.what;
  }
}

// New lines take the file's own LF ending, and the last line stays without one; an empty text
// given a title gets CRLF.
TEST(EditedSettingsText, NewLinesEndAsTheFileDoes) {
  const std::string lf = Cp932("ダイヤログの名称 a\nボタン番号 1\n文字 b");
  CMenuSettings edited = Read(lf);
  edited.m_entries[1].m_command = "c.bat";
  EXPECT_EQ(EditedSettingsText(lf, edited), Cp932("ダイヤログの名称 a\nボタン番号 1\n起動文 c.bat\n文字 b"));
  EXPECT_EQ(EditedSettingsText("", Read("")).value_or("?"), "");
  CMenuSettings fresh = Read("");
  fresh.m_title = "t";
  EXPECT_EQ(EditedSettingsText("", fresh), Cp932("ダイヤログの名称 t\r\n"));
}

// A value holding a blank or a tab, or one too long for its line, makes the whole result nullopt.
TEST(EditedSettingsText, AValueTheFileCannotHoldIsRefused) {
  const std::string tooLong(kSettingsLineMostBytes, 'x');
  for (const std::string& value : {std::string("two words"), tooLong, std::string("tab\there")}) {
    CMenuSettings edited = Read(kMenu);
    edited.m_entries[1].m_picture = value;
    EXPECT_FALSE(EditedSettingsText(kMenu, edited)) << value;
  }
}

TEST(CheckSettingsValue, BlanksCharactersOutsideCodePage932AndLongLines) {
  // The line limit counts key, blank and value together: with a 5-byte key and blank, a value of
  // kSettingsLineMostBytes - 5 bytes fits and one byte more does not; the 12-byte "タブの名称0 " leaves
  // kSettingsLineMostBytes - 12.
  const size_t key = 5;  // "画像" and a blank: 5 bytes in code page 932
  struct CCase {
    SettingsKey key;
    std::string value;
    std::optional<SettingsValueProblem> problem;
  } cases[] = {
      {SettingsKey::kPicture, "divide.bmp", std::nullopt},
      {SettingsKey::kCaption, "等分割", std::nullopt},
      {SettingsKey::kCaption, "", std::nullopt},
      {SettingsKey::kCaption, "等 分割", SettingsValueProblem::kBlank},
      {SettingsKey::kCaption, "等\t分割", SettingsValueProblem::kBlank},
      {SettingsKey::kCaption, "全角　空白", std::nullopt},  // U+3000 separates nothing
      {SettingsKey::kCaption, "😀", SettingsValueProblem::kNotCp932},
      {SettingsKey::kCaption, "한글", SettingsValueProblem::kNotCp932},
      {SettingsKey::kCaption, "Ω≠①", std::nullopt},
      {SettingsKey::kCaption, "\xff", SettingsValueProblem::kNotCp932},
      {SettingsKey::kPicture, std::string(kSettingsLineMostBytes - key, 'x'), std::nullopt},
      {SettingsKey::kPicture, std::string(kSettingsLineMostBytes - key + 1, 'x'), SettingsValueProblem::kLineTooLong},
      {SettingsKey::kTabName, std::string(kSettingsLineMostBytes - 12, 'x'), std::nullopt},  // "タブの名称0 "
      {SettingsKey::kTabName, std::string(kSettingsLineMostBytes - 11, 'x'), SettingsValueProblem::kLineTooLong},
  };
  // ASCII space and tab are blanks, but the full-width blank U+3000 is not; emoji, Hangul and
  // invalid UTF-8 fall outside code page 932, while "Ω≠①" fits.
  for (const CCase& c : cases) EXPECT_EQ(CheckSettingsValue(c.key, c.value), c.problem) << c.value;
}

}  // namespace
