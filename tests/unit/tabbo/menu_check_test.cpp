#include "tabbo/menu_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/cp932_text.h"
#include "frame/messages.h"
#include "tabbo/bmp_picture.h"
#include "tests/support/english_text.h"
#include "tests/unit/tabbo/tabbo_test_support.h"

namespace {

using namespace tabbo_test;

// A menu whose only problems are the ones named at each line.
std::string MenuOfProblems() {
  const std::vector<std::string> lines = {
      "REM every kind of problem",     // 1
      kPicture + " early.bmp",         // 2 before any button number
      kTitle + " Problems",            // 3
      kTabName + "a Letters",          // 4 tab index 10
      "",                              // 5 blank: no problem
      "Colour 1 2 3",                  // 6 unknown key
      kButtonNumber + " 10",           // 7 never shown
      kPicture + " gone.bmp",          // 8 not checked: never shown
      kButtonNumber + " 1",            // 9
      kPicture + " good.bmp",          // 10
      kCommand + " run.bat",           // 11
      kButtonNumber + " 2",            // 12
      kPicture + " gone.bmp",          // 13 missing
      kCommand + " gone.bat",          // 14 missing
      kButtonNumber + " 3",            // 15
      kPicture + " short.bmp",         // 16 rows past the end
      kButtonNumber + " 4",            // 17
      kPicture + " text.bmp",          // 18 not a BMP
      kButtonNumber + " 5",            // 19
      kPicture + " folder.bmp",        // 20 cannot be read
      kButtonNumber + " 60",           // 21 out of range
      kCaption + " lost",              // 22 belongs to 60: reported at 21
      "rem lower-case is no comment",  // 23 unknown key
  };
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

struct CExpected {
  int line;
  std::string part;  // a piece of the finding's text
};

TEST(MenuCheck, ListsEveryProblemWithItsLine) {
  CMemoryFiles files;
  const std::string good = BuildBmp(CBmpLayout());
  files.m_files["good.bmp"] = good;
  files.m_files["short.bmp"] = good.substr(0, good.size() - 3);
  files.m_files["text.bmp"] = "not a picture";
  files.m_files["run.bat"] = "@echo off\r\n";
  files.m_folders.insert("folder.bmp");

  const CExpected expected[] = {
      {2, "\"画像\" before any \"ボタン番号\" line"},
      {4, "tab index 10"},
      {6, "unknown key \"Colour\""},
      {7, "button number 10 is position 0 of tab 1, which is never shown"},
      {13, "picture \"gone.bmp\" is missing"},
      {14, "command file \"gone.bat\" is missing"},
      {16, "pixel rows reach past the end"},
      {18, "does not begin with \"BM\""},
      {20, "picture \"folder.bmp\" cannot be read"},
      {21, "button number 60 is outside 0 to 49"},
      {23, "unknown key \"rem\""},
      {0, "tab 0: the buttons at positions 6, 7, 8, 9 have no picture"},
      {0, "tab 1: the buttons at positions 1, 2, 3, 4, 5, 6, 7, 8, 9 have no picture"},
      {0, "tab 2:"},
      {0, "tab 3:"},
      {0, "tab 4:"},
      {0,
       "\"BitS0.bmp\", the picture shown in place of a missing one, is missing; a button whose picture is missing "
       "shows two messages"},
  };
  CMenuCheck check = CheckMenu(MenuOfProblems(), files);
  // The settings are those of the same reading: the title, button 2's picture.
  EXPECT_EQ(check.settings.m_title, "Problems");
  EXPECT_EQ(check.settings.m_entries[2].m_picture, "gone.bmp");
  const std::vector<CLineProblem>& findings = check.problems;
  ASSERT_EQ(findings.size(), std::size(expected));
  for (size_t i = 0; i < findings.size(); ++i) {
    const std::string said = English(findings[i].what);
    EXPECT_EQ(findings[i].lineNumber, expected[i].line) << said;
    EXPECT_NE(said.find(expected[i].part), std::string::npos)
        << "finding " << i << ": " << said << "\nexpected a part: " << expected[i].part;
  }
}

TEST(MenuCheck, ControlBytesOfTheFileAreNotQuotedRaw) {
  CMemoryFiles files;
  const char kLine[] = "Col\0our\x1b[2J 1\n";
  const std::string text(kLine, sizeof kLine - 1);
  std::vector<CLineProblem> findings = CheckMenu(text, files).problems;
  ASSERT_FALSE(findings.empty());
  EXPECT_EQ(English(findings[0].what), "unknown key \"Col?our?[2J\"; the line is ignored");
}

// A key of a megabyte is quoted by its first characters and its length; a
// double-byte character is never cut in two.
TEST(MenuCheck, LongTextOfTheFileIsQuotedByItsStart) {
  CMemoryFiles files;
  std::string key = std::string(59, 'x') + "\x88\xea" + std::string(1000000, 'y');
  std::vector<CLineProblem> findings = CheckMenu(key + " 1\n", files).problems;
  ASSERT_FALSE(findings.empty());
  EXPECT_EQ(English(findings[0].what),
            "unknown key \"" + std::string(59, 'x') + "... (1000061 bytes in all)\"; the line is ignored");
  std::string sixty(60, 'z');
  findings = CheckMenu(sixty + " 1\n", files).problems;
  ASSERT_FALSE(findings.empty());
  EXPECT_EQ(English(findings[0].what), "unknown key \"" + sixty + "\"; the line is ignored");
}

// Every shown button with the picture p.bmp and the command file c.bat.
std::string CompleteMenu() {
  std::string text = "REM\n" + kTitle + " Menu\n";
  for (int tab = 0; tab < 5; ++tab) {
    for (int position = 1; position <= 9; ++position) {
      text += kButtonNumber + " " + std::to_string(EntryIndex(tab, position)) + "\n" + kPicture + " p.bmp\n" +
              kCommand + " c.bat\n";
    }
  }
  return text;
}

TEST(MenuCheck, ACompleteMenuHasNoFindings) {
  CMemoryFiles files;
  files.m_files["BitS0.bmp"] = BuildBmp(CBmpLayout());
  files.m_files["p.bmp"] = BuildBmp(CBmpLayout());
  files.m_files["c.bat"] = "";
  const std::string text = CompleteMenu();
  EXPECT_TRUE(CheckMenu(text, files).problems.empty());

  files.m_files["BitS0.bmp"] = "BM";
  std::vector<CLineProblem> findings = CheckMenu(text, files).problems;
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].lineNumber, 0);
  EXPECT_NE(English(findings[0].what).find("\"BitS0.bmp\", the picture shown in place of a missing one, is cut short"),
            std::string::npos)
      << English(findings[0].what);
}

// The checker looks for pictures where the menu does: beside the settings
// file when they are not in the folder the menu runs in; command files only
// in that folder.
TEST(MenuCheck, PicturesBesideTheSettingsFileAreFound) {
  CMemoryFiles files;
  files.m_files["menu/BitS0.bmp"] = BuildBmp(CBmpLayout());
  files.m_files["menu/p.bmp"] = BuildBmp(CBmpLayout());
  files.m_files["menu/c.bat"] = "";
  files.m_files["c.bat"] = "";
  const std::string text = CompleteMenu();
  EXPECT_TRUE(CheckMenu(text, files, "menu/").problems.empty());

  // No folder of its own: every picture is missing, the fallback too.
  std::vector<CLineProblem> findings = CheckMenu(text, files).problems;
  EXPECT_EQ(findings.size(), 45u + 1u);
  for (const CLineProblem& finding : findings) {
    const std::string what = English(finding.what);
    EXPECT_TRUE(what.find("\"p.bmp\"") != std::string::npos || what.find("\"BitS0.bmp\"") != std::string::npos) << what;
  }

  files.m_files.erase("c.bat");
  findings = CheckMenu(text, files, "menu/").problems;
  EXPECT_EQ(findings.size(), 45u);
  for (const CLineProblem& finding : findings) {
    EXPECT_NE(English(finding.what).find("\"c.bat\""), std::string::npos) << English(finding.what);
  }
}

// A settings file saved in UTF-8 is named as such, once, in place of a
// problem on every line of it.
TEST(MenuCheck, AFileInUtf8IsOneFinding) {
  CMemoryFiles files;
  const std::string menu = "REM menu\r\nダイヤログの名称 作図\r\nタブの名称0 線\r\nボタン番号 1\r\n画像 none.bmp\r\n";
  for (const std::string& text : {menu, "\xef\xbb\xbf" + menu}) {
    std::vector<CLineProblem> findings = CheckMenu(text, files).problems;
    ASSERT_EQ(findings.size(), 1u) << English(findings[1].what);
    EXPECT_EQ(findings[0].lineNumber, 0);
    EXPECT_EQ(English(findings[0].what), English(Text(TextId::kMenuSavedAsUtf8)));
  }
}

// Keys that miss a real one are named with it; a tab-name key that Tabbo
// reads with its name (no half-width blank) too.
TEST(MenuCheck, NearMissesNameTheKeyMeant) {
  CMemoryFiles files;
  files.m_files["BitS0.bmp"] = BuildBmp(CBmpLayout());
  const std::string text = Cp932FromUtf8(
                               "ダイアログの名称 作図\r\n"
                               "ボタン番号　1\r\n"
                               "画像hatch.bmp\r\n"
                               "タブの名称0　作図\r\n"
                               "タブの名称1線\r\n")
                               .value();
  const std::pair<int, std::string> expected[] = {
      {1, "unknown key \"ダイアログの名称\", probably \"ダイヤログの名称\"; the line is ignored"},
      {2,
       "unknown key \"ボタン番号　1\": a full-width blank after \"ボタン番号\", where a half-width one belongs; "
       "the line is ignored"},
      {3, "unknown key \"画像hatch.bmp\": no blank between \"画像\" and its value; the line is ignored"},
      {4,
       "\"タブの名称0　作図\": a full-width blank after \"タブの名称0\", where a half-width one belongs; Tabbo "
       "reads it all as the key, and the tab's name is lost"},
      {5,
       "\"タブの名称1線\": no blank between \"タブの名称1\" and its value; Tabbo reads it all as the key, and the "
       "tab's name is lost"},
  };
  std::vector<CLineProblem> findings = CheckMenu(text, files).problems;
  ASSERT_GE(findings.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(findings[i].lineNumber, expected[i].first);
    EXPECT_EQ(English(findings[i].what), expected[i].second);
  }
}

}  // namespace

// The texts that tell which picture Tabbo shows instead name the one it reads,
// in both languages.
TEST(MenuCheck, TextsNameTheFallbackPicture) {
  for (TextId id : {TextId::kButtonShowsFallback, TextId::kMenuButtonsWithoutPicture}) {
    for (const char* text : {TextRowOf(id).english, TextRowOf(id).japanese}) {
      EXPECT_NE(std::string(text).find(kFallbackPicture), std::string::npos) << text;
    }
  }
}
