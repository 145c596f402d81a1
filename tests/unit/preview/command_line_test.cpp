/*
 * Tests the preview's command-line handling. ParseCommandLine turns an argument list into a
 * CParsedCommand, whose error reads as empty English text on success. ProgramFile maps a typed
 * tool name, a default folder and the system's program suffix to one path.
 */
#include "preview/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/english_text.h"

namespace {

// Options come before the program name. Everything after the name, "-x" included, goes to the tool
// as it is. The single --point becomes the description's only element.
TEST(ParseCommandLine, Commands) {
  CParsedCommand run = ParseCommandLine({"run", "--point", "0,0", "--out", "a.svg", "lumo", "-x", "/3..3..2"});
  EXPECT_EQ(English(run.error), "");
  EXPECT_EQ(run.command.action, CPreviewCommand::Action::kRun);
  EXPECT_EQ(run.command.program, "lumo");
  EXPECT_EQ(run.command.toolArguments, (std::vector<std::string>{"-x", "/3..3..2"}));
  EXPECT_EQ(run.command.outputFile, "a.svg");
  EXPECT_EQ(run.command.description.elements.size(), 1u);

  // For draw, the last operand is the drawing's input file, and --selection names a file of its
  // own.
  CParsedCommand draw = ParseCommandLine({"draw", "--selection", "temp.txt", "jwc_temp.txt"});
  EXPECT_EQ(English(draw.error), "");
  EXPECT_EQ(draw.command.inputFile, "jwc_temp.txt");
  EXPECT_EQ(draw.command.selectionFile, "temp.txt");

  EXPECT_EQ(ParseCommandLine({"--help"}).command.action, CPreviewCommand::Action::kHelp);
  EXPECT_EQ(ParseCommandLine({"--version"}).command.action, CPreviewCommand::Action::kVersion);
}

TEST(ParseCommandLine, UsageErrors) {
  // Each list is one usage mistake. Only a non-empty message is demanded, not its wording. The
  // printed list tells which case failed.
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
  // A typed folder is kept, and a relative one is made absolute against the current folder rather
  // than the tools folder. The suffix is added only to a name without an extension, so "tool.v2"
  // stays as typed.
  for (const CCase& c : cases) {
    EXPECT_EQ(ProgramFile(c.typed, folder, c.suffix), c.expected) << c.typed << " with \"" << c.suffix << "\"";
  }
}

}  // namespace
