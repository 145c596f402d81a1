#include "preview/selection_description.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "preview/command_line.h"
#include "tests/support/english_text.h"

namespace {

CSelectionDescription Described(std::initializer_list<std::pair<const char*, const char*>> options) {
  CSelectionDescription description;
  for (const auto& [option, value] : options) {
    EXPECT_EQ(English(AddDescriptionOption(option, value, description)), "") << option << " " << value;
  }
  return description;
}

TEST(SelectionText, PointKeysAsEachToolReadsThem) {
  CSelectionDescription d = Described({{"--point", "0,0"}, {"--point", "1,0"}, {"--point", "1,1"}, {"--point", "2,2"}});
  const std::string head = "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nlg0\r\n";
  // Madrel reads three points; a fourth gets the general key it passes over.
  EXPECT_EQ(SelectionText(d, PickedKeysOfProgram("madrel")), head + "hp1- 0 0\r\nhp2 1 0\r\nhp3 1 1\r\nhp4- 2 2\r\n");
  EXPECT_EQ(SelectionText(d, PickedKeysOfProgram("Fendra.exe")),
            head + "hp1- 0 0\r\nhp2- 1 0\r\nhp3- 1 1\r\nhp4 2 2\r\n");
  for (const char* program : {"kessra", "lumo", "LUMO.EXE", "my-tool"}) {
    EXPECT_EQ(SelectionText(d, PickedKeysOfProgram(program)),
              head + "hp1- 0 0\r\nhp2- 1 0\r\nhp3- 1 1\r\nhp4- 2 2\r\n")
        << program;
  }
}

TEST(SelectionText, ScaleGroupAngleSegmentsAndArcsInOrder) {
  CSelectionDescription d = Described({{"--scale", "50"},
                                       {"--group", "11"},
                                       {"--angle", "-30"},
                                       {"--point", "0,0"},
                                       {"--segment", "0,0,3,4"},
                                       {"--arc", "0,0,10,0,90"},
                                       {"--circle", "1,2,.5"}});
  EXPECT_EQ(SelectionText(d, PickedKeysOfProgram("kessra")),
            "hs 1 1 1 1 1 1 1 1 1 1 1 50 1 1 1 1\r\nlgb\r\nhk -30\r\n"
            "hp1- 0 0\r\n 0 0 3 4\r\nci 0 0 10 0 90 1 0\r\nci 1 2 .5\r\n");
}

// Lumo reads a text that reads 0 but is not "0" as the marker of a value not
// given: every zero goes into the file as "0", however it was written (a
// DXF drawing's -0.0 comes as "-0"); other numbers keep their text.
TEST(SelectionText, EveryZeroIsWrittenZero) {
  for (const char* zero : {"0", "-0", "+0", "0.0", "-0.0", ".0", "0e5", "-0e-3", "1e-400", "-00"}) {
    const std::string z = zero;
    CSelectionDescription d = Described({{"--angle", zero},
                                         {"--point", (z + "," + z).c_str()},
                                         {"--segment", (z + ",1," + z + ",-0.5").c_str()},
                                         {"--arc", (z + "," + z + ",1," + z + ",90").c_str()},
                                         {"--circle", (z + ",2,3").c_str()}});
    EXPECT_EQ(SelectionText(d, PickedKeysOfProgram("lumo")),
              "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nlg0\r\nhk 0\r\n"
              "hp1- 0 0\r\n 0 1 0 -0.5\r\nci 0 0 1 0 90 1 0\r\nci 0 2 3\r\n")
        << zero;
  }
}

TEST(AddDescriptionOption, BadValuesSayWhatIsWrong) {
  struct CCase {
    const char* option;
    const char* value;
  } cases[] = {{"--point", "1"},       {"--point", "1,2,3"}, {"--point", "a,b"}, {"--segment", "1,2,3"},
               {"--arc", "0,0,1,0"}, {"--scale", "0"},     {"--scale", "1.5"}, {"--group", "16"},
               {"--group", "a"},     {"--angle", "x"}};
  for (const CCase& c : cases) {
    CSelectionDescription d;
    std::string error = English(AddDescriptionOption(c.option, c.value, d));
    EXPECT_NE(error.find(c.option), std::string::npos) << c.option << " " << c.value << ": " << error;
    EXPECT_TRUE(d.Empty());
  }
}

TEST(ParseCommandLine, Commands) {
  CParsedCommand run = ParseCommandLine({"run", "--point", "0,0", "--out", "a.svg", "lumo", "-x", "/3..3..2"});
  EXPECT_EQ(English(run.error), "");
  EXPECT_EQ(run.command.action, CPreviewCommand::Action::kRun);
  EXPECT_EQ(run.command.program, "lumo");
  EXPECT_EQ(run.command.toolArguments, (std::vector<std::string>{"-x", "/3..3..2"}));
  EXPECT_EQ(run.command.outputFile, "a.svg");
  EXPECT_EQ(run.command.description.elements.size(), 1u);

  CParsedCommand draw = ParseCommandLine({"draw", "--selection", "temp.txt", "jwc_temp.txt"});
  EXPECT_EQ(English(draw.error), "");
  EXPECT_EQ(draw.command.inputFile, "jwc_temp.txt");
  EXPECT_EQ(draw.command.selectionFile, "temp.txt");

  EXPECT_EQ(ParseCommandLine({"--help"}).command.action, CPreviewCommand::Action::kHelp);
}

TEST(ParseCommandLine, UsageErrors) {
  for (std::vector<std::string> arguments : std::vector<std::vector<std::string>>{
           {},
           {"paint"},
           {"run"},
           {"run", "--point"},
           {"run", "--colour", "red", "kessra"},
           {"run", "--selection", "t.txt", "--point", "0,0", "kessra"},
           {"draw"},
           {"draw", "--work", "x", "r.txt"},
           {"draw", "a.txt", "b.txt"},
           {"menu", "--point", "0,0", "menu.txt"},
       }) {
    EXPECT_NE(English(ParseCommandLine(arguments).error), "") << ::testing::PrintToString(arguments);
  }
}

// A tool by the name the user types: beside the preview when it has no
// folder, with the system's suffix when it has no extension (Windows: "madrel"
// and "Madrel" name Madrel.exe there, whose names match in any case).
TEST(ProgramFile, TheFileAToolsNameNames) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::absolute("tools");
  struct CCase {
    std::string typed;
    const char* suffix;
    fs::path expected;
  } cases[] = {
      {"madrel", "", folder / "madrel"},
      {"madrel", ".exe", folder / "madrel.exe"},
      {"Madrel", ".exe", folder / "Madrel.exe"},
      {"Madrel.exe", ".exe", folder / "Madrel.exe"},
      {"Madrel.exe", "", folder / "Madrel.exe"},
      {(folder / "other" / "tool.v2").string(), ".exe", folder / "other" / "tool.v2"},
      {(fs::path("here") / "lumo").string(), ".exe", fs::absolute(fs::path("here") / "lumo.exe")},
  };
  for (const CCase& c : cases) {
    EXPECT_EQ(ProgramFile(c.typed, folder, c.suffix), c.expected) << c.typed << " with \"" << c.suffix << "\"";
  }
}

}  // namespace
