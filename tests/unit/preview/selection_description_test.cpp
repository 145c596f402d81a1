/*
 * Tests how command-line options build a CSelectionDescription and how SelectionText writes it as
 * the CRLF text a tool reads. The text is a fixed "hs" line of sixteen numbers, an "lg" line, an
 * "hk" line when an angle is given, then picked points and figures in the order given.
 * PickedKeysOfProgram chooses, by the tool's name, which point keys end in "-".
 */
#include "preview/selection_description.h"

#include <gtest/gtest.h>

#include "tests/support/english_text.h"

namespace {

// Fails the running test at any option that is refused; an accepted option gives an empty English
// text.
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
  // The name is matched without its ".exe" and in any case. Fendra's first three keys carry the
  // dash and its fourth does not.
  EXPECT_EQ(SelectionText(d, PickedKeysOfProgram("Fendra.exe")),
            head + "hp1- 0 0\r\nhp2- 1 0\r\nhp3- 1 1\r\nhp4 2 2\r\n");
  // Every other name, known or not and in any case, gets the dash on every key.
  for (const char* program : {"kessra", "lumo", "LUMO.EXE", "my-tool"}) {
    EXPECT_EQ(SelectionText(d, PickedKeysOfProgram(program)), head + "hp1- 0 0\r\nhp2- 1 0\r\nhp3- 1 1\r\nhp4- 2 2\r\n")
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
  // --scale 50 becomes the twelfth number of the hs line. --group 11 is written as the hex digit
  // "lgb", which is why 16 is refused below. An arc gets "1 0" appended, while a circle keeps its
  // three numbers and ".5" keeps its text.
  EXPECT_EQ(SelectionText(d, PickedKeysOfProgram("kessra")),
            "hs 1 1 1 1 1 1 1 1 1 1 1 50 1 1 1 1\r\nlgb\r\nhk -30\r\n"
            "hp1- 0 0\r\n 0 0 3 4\r\nci 0 0 10 0 90 1 0\r\nci 1 2 .5\r\n");
}

// Lumo reads a text that reads 0 but is not "0" as the marker of a value not
// given: every zero goes into the file as "0", however it was written (a
// DXF drawing's -0.0 comes as "-0"); other numbers keep their text.
TEST(SelectionText, EveryZeroIsWrittenZero) {
  // "1e-400" underflows to zero as a double, so it counts as a zero too. "-0.5" in the segment is
  // no zero and keeps its text.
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
  } cases[] = {{"--point", "1"}, {"--point", "1,2,3"}, {"--point", "a,b"}, {"--segment", "1,2,3"}, {"--arc", "0,0,1,0"},
               {"--scale", "0"}, {"--scale", "1.5"},   {"--group", "16"},  {"--group", "a"},       {"--angle", "x"}};
  for (const CCase& c : cases) {
    CSelectionDescription d;
    std::string error = English(AddDescriptionOption(c.option, c.value, d));
    // The message must name the option it refuses. A refused value must leave the description
    // empty, so nothing half-read is kept.
    EXPECT_NE(error.find(c.option), std::string::npos) << c.option << " " << c.value << ": " << error;
    EXPECT_TRUE(d.Empty());
  }
}

}  // namespace
