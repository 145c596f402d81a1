#include "tabbo/menu_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "platform/platform.h"
#include "tabbo/bmp_picture.h"
#include "tests/support/tool_fixture.h"
#include "tests/unit/tabbo/tabbo_test_support.h"

namespace {

using namespace tabbo_test;

// "メニュー" (menu), a title in code page 932.
const std::string kMenuTitle = "\x83\x81\x83\x6a\x83\x85\x81\x5b";

CMenuSettings ReadLines(const std::vector<std::string>& lines, RgbColor buttonFace = kDefaultButtonFace) {
  CSettingsReader reader(buttonFace);
  for (const std::string& line : lines) reader.ApplyLine(line);
  return reader.Settings();
}

struct CColorCase {
  std::string values;
  RgbColor expected;
};

TEST(MenuSettings, ColorLinesKeepTheLowEightBitsOfEachComponent) {
  const CColorCase cases[] = {
      {"255 0 0", 255},       // pure red
      {"0 0 255", 16711680},  // pure blue
      {"256 0 0", 0},         // only the low 8 bits count
      {"-1 0 0", 255},
      {"a b c", 0x0C0B0A},  // one lone letter a to f reads 10 to 15
      {"ff 0 0", 0},
      {"12x 1 2", 0x02010C},  // digits up to the first other character
      {"7", 7},               // missing values read 0
  };
  for (const CColorCase& c : cases) {
    CMenuSettings settings =
        ReadLines({kButtonColor + " " + c.values, kTextColor + " " + c.values, kButtonNumber + " 1"});
    EXPECT_EQ(settings.m_entries[1].m_buttonColor, c.expected) << c.values;
    EXPECT_EQ(settings.m_entries[1].m_textColor, c.expected) << c.values;
  }
}

TEST(MenuSettings, ColorAndEditorLinesRunUntilTheNextLineOfTheirKey) {
  CMenuSettings settings = ReadLines({
      kButtonColor + " 0 0 255", kEditor + " notepad.exe", kButtonNumber + " 1", kCaption + " one",
      kButtonColor + " 0 255 0", kTextColor + " 255 0 0", kButtonNumber + " 2", kEditor + " vi",
      kButtonNumber + " 1",  // again: new running values, texts kept
  });
  EXPECT_EQ(settings.m_entries[2].m_buttonColor, MakeRgb(0, 255, 0));
  EXPECT_EQ(settings.m_entries[2].m_textColor, MakeRgb(255, 0, 0));
  EXPECT_EQ(settings.m_entries[2].m_editor, "notepad.exe");
  EXPECT_EQ(settings.m_entries[1].m_buttonColor, MakeRgb(0, 255, 0));
  EXPECT_EQ(settings.m_entries[1].m_editor, "vi");
  EXPECT_EQ(settings.m_entries[1].m_caption, "one");

  settings =
      ReadLines({kButtonColor + " 0 0 255", kButtonNumber + " 1", kButtonColor + " 0 255 0", kButtonNumber + " 2"});
  EXPECT_EQ(settings.m_entries[1].m_buttonColor, MakeRgb(0, 0, 255));
  EXPECT_EQ(settings.m_entries[2].m_buttonColor, MakeRgb(0, 255, 0));
}

TEST(MenuSettings, EntriesNoColorLineReachedGetTheButtonFaceAndBlack) {
  const RgbColor face = MakeRgb(212, 208, 200);
  CMenuSettings settings = ReadLines({kButtonNumber + " 3", kButtonColor + " 1 2 3", kButtonNumber + " 4"}, face);
  EXPECT_EQ(settings.m_entries[3].m_buttonColor, face);
  EXPECT_EQ(settings.m_entries[3].m_textColor, kBlack);
  EXPECT_EQ(settings.m_entries[4].m_buttonColor, MakeRgb(1, 2, 3));
  EXPECT_EQ(settings.m_entries[49].m_buttonColor, face);  // named by no line
  EXPECT_EQ(settings.m_entries[49].m_textColor, kBlack);
}

TEST(MenuSettings, EntryTextsGoToTheLatestButtonNumberAsSplit) {
  CMenuSettings settings = ReadLines({
      kButtonNumber + " 12",
      kCaption + "    Spaced",             // several spaces between key and value
      "  " + kCommand + " run.bat extra",  // leading spaces; fields after the value ignored
      kPicture + " my picture.bmp",        // a value ends at its first space
      kPicture + " second.bmp",            // a repeated key replaces the value
  });
  const CButtonEntry& entry = settings.m_entries[EntryIndex(1, 2)];
  EXPECT_EQ(EntryIndex(1, 2), 12);  // tab 1, middle button of the top row
  EXPECT_EQ(entry.m_caption, "Spaced");
  EXPECT_EQ(entry.m_command, "run.bat");
  EXPECT_EQ(entry.m_picture, "second.bmp");

  settings = ReadLines({kButtonNumber + " 7", kPicture + " my picture.bmp"});
  EXPECT_EQ(settings.m_entries[7].m_picture, "my");
}

TEST(MenuSettings, CommentsAndOtherWordsChangeNothing) {
  CMenuSettings settings = ReadLines({
      "REM " + kTitle + " hidden",
      "REM",
      kButtonNumber + " 5",
      "REM " + kCaption + " hidden",
      "rem " + kCaption + " lower",
      "Title x",
      "",
      "   ",
      kTitle + "x y",
  });
  EXPECT_EQ(settings.m_title, "");
  EXPECT_EQ(settings.m_entries[5].m_caption, "");
  for (const std::string& name : settings.m_tabNames) EXPECT_EQ(name, "");
  for (const CButtonEntry& entry : settings.m_entries) {
    EXPECT_EQ(entry.m_caption + entry.m_command + entry.m_picture + entry.m_editor, "");
  }
}

TEST(MenuSettings, TitleAndTabNames) {
  CSettingsReader reader;
  EXPECT_EQ(reader.ApplyLine(kTitle + " " + kMenuTitle).key, SettingsKey::kTitle);
  const struct {
    std::string key;
    int tab;
    LineEffect effect;
  } cases[] = {
      {kTabName + "4", 4, LineEffect::kApplied},
      {kTabName + "0", 0, LineEffect::kApplied},
      {kTabName + "12", 2, LineEffect::kApplied},  // the last byte only
      {kTabName, 0, LineEffect::kApplied},         // its own last byte reads 0
      {kTabName + "a", 10, LineEffect::kTabOutOfRange},
      {kTabName + "5", 5, LineEffect::kTabOutOfRange},
  };
  for (const auto& c : cases) {
    CSettingsLineResult result = reader.ApplyLine(c.key + " T" + std::to_string(c.tab));
    EXPECT_EQ(result.key, SettingsKey::kTabName) << c.key;
    EXPECT_EQ(result.effect, c.effect) << c.key;
    EXPECT_EQ(result.number, c.tab) << c.key;
  }
  const CMenuSettings& settings = reader.Settings();
  EXPECT_EQ(settings.m_title, kMenuTitle);
  EXPECT_EQ(settings.m_tabNames[0], "T0");
  EXPECT_EQ(settings.m_tabNames[1], "");
  EXPECT_EQ(settings.m_tabNames[2], "T2");
  EXPECT_EQ(settings.m_tabNames[4], "T4");
}

TEST(MenuSettings, LinesOutsideTheModelAreIgnoredAndSaySo) {
  CSettingsReader reader;
  EXPECT_EQ(reader.ApplyLine(kPicture + " early.bmp").effect, LineEffect::kBeforeButtonNumber);
  EXPECT_EQ(reader.ApplyLine(kCaption + " early").effect, LineEffect::kBeforeButtonNumber);
  EXPECT_EQ(reader.CurrentButton(), -1);

  EXPECT_EQ(reader.ApplyLine(kButtonNumber + " 49").effect, LineEffect::kApplied);
  EXPECT_EQ(reader.CurrentButton(), 49);
  for (const char* number : {"50", "-1", "99999999999"}) {
    CSettingsLineResult result = reader.ApplyLine(kButtonNumber + " " + number);
    EXPECT_EQ(result.effect, LineEffect::kButtonOutOfRange) << number;
    EXPECT_EQ(reader.CurrentButton(), -1) << number;
    // The button's own lines must not land on button 49 or anywhere else.
    EXPECT_EQ(reader.ApplyLine(kCommand + " lost.bat").effect, LineEffect::kForIgnoredButton) << number;
  }
  EXPECT_EQ(reader.ApplyLine(kButtonNumber + " 50").number, 50);

  CSettingsReader fresh;
  for (const CButtonEntry& entry : reader.Settings().m_entries) {
    EXPECT_EQ(entry, fresh.Settings().m_entries[0]);
  }
}

TEST(MenuSettings, LongLinesAreReadWhole) {
  std::string caption(500, 'c');
  std::string number = std::string(150, ' ') + "8";
  CMenuSettings settings = ReadLines({kButtonNumber + " " + number, kCaption + " " + caption});
  EXPECT_EQ(settings.m_entries[0].m_caption, "");  // " 8" after 150 blanks still reads 8
  EXPECT_EQ(settings.m_entries[8].m_caption, caption);
}

TEST(ReadSettingsFile, ReadsTheFileNamedOnTheCommandLine) {
  CTempFolder folder;
  // "メニュー.txt": a name in code page 932, as the command line may give it.
  const std::string name = kMenuTitle + ".txt";
  folder.WriteFile(name, kTitle + " " + kMenuTitle + "\r\n" + kButtonNumber + " 1\r\n" + kCaption + " A\n");
  CSettingsFile file = ReadSettingsFile(platform::PathFromCp932(folder.Path() + name), kDefaultButtonFace);
  EXPECT_EQ(file.problem, std::nullopt);
  EXPECT_EQ(file.settings.m_title, kMenuTitle);
  EXPECT_EQ(file.settings.m_entries[1].m_caption, "A");
}

TEST(ReadSettingsFile, AFileThatCannotBeReadIsTheProblemThatEndsTheMenu) {
  CTempFolder folder;
  std::filesystem::create_directory(platform::PathFromCp932(folder.Path() + "sub"));
  // Nothing there, a folder, and no argument at all (the text then begins
  // with the colon).
  for (const std::string& path : {folder.Path() + "menu.txt", folder.Path() + "sub", std::string()}) {
    CSettingsFile file = ReadSettingsFile(platform::PathFromCp932(path), MakeRgb(1, 2, 3));
    EXPECT_EQ(file.problem, path + ": " + messages::kFileMissing) << path;
    EXPECT_EQ(file.settings.m_title, "") << path;
    EXPECT_EQ(file.settings.m_entries[1], CButtonEntry(kBlack, MakeRgb(1, 2, 3))) << path;
  }
}

// A menu started from another folder (the host's) finds its pictures beside
// its settings file, however the settings file is named: by a full path, a
// path from the current folder, or a folder whose name ends in a byte that
// reads as a backslash ("ソ", 0x83 0x5C).
TEST(SettingsFolder, FindsThePicturesBesideTheSettingsFile) {
  CTempFolder root;
  const std::string menuFolder = "\x83\x5c";
  for (const std::string& folder : {menuFolder, std::string("drawing")}) {
    std::filesystem::create_directory(platform::PathFromCp932(root.Path() + folder));
  }
  root.WriteFile(menuFolder + "/divide.bmp", BuildBmp(CBmpLayout()));
  CStdFileAccess drawing(root.Path() + "drawing/");  // the folder the menu runs in
  for (const std::string& settings :
       {root.Path() + menuFolder + "/TabboMenu.txt", "../" + menuFolder + "/TabboMenu.txt"}) {
    const std::string besideSettings = SettingsFolder(platform::PathFromCp932(settings));
    CBmpPicture picture;
    const CPictureLoad load = LoadButtonPicture(drawing, "divide.bmp", besideSettings, picture);
    EXPECT_EQ(load.status, PictureStatus::kReady) << settings << " gives the folder " << besideSettings;
    EXPECT_FALSE(load.fellBack) << settings;
  }
  EXPECT_EQ(SettingsFolder(platform::PathFromCp932("TabboMenu.txt")), "");
}

}  // namespace
