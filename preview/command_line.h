// The preview program's command line, read without touching any file.
#ifndef PREVIEW_COMMAND_LINE_H_
#define PREVIEW_COMMAND_LINE_H_

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "preview/dxf_exchange.h"
#include "preview/selection_description.h"
#include "texts/shown_text.h"

struct CPreviewCommand {
  enum class Action { kHelp, kVersion, kRun, kDraw, kMenu };
  Action action = Action::kHelp;
  std::string program;                     // run: the tool
  std::vector<std::string> toolArguments;  // run: passed to the tool as they are
  std::string selectionFile;               // run, draw: the selection file, if given
  CSelectionDescription description;       // run: the selection described instead
  std::string dxfFile;                     // run: the DXF drawing the selection comes from, if given
  CDxfChoice dxfChoice;                    // run: its layers to take
  std::string workFolder;                  // run: where to run; empty: a scratch folder
  std::string inputFile;                   // draw: the result file; menu: the settings file
  std::string outputFile;                  // the picture (a DXF drawing when it ends in .dxf); empty: standard output
};

// The command, or in `error` why the arguments make none.
struct CParsedCommand {
  CPreviewCommand command;
  std::optional<CText> error;
};

// Reads the arguments after the program's own path.
CParsedCommand ParseCommandLine(const std::vector<std::string>& arguments);

// The file of the program that PROGRAM of "run" names: a name without a
// folder is taken from `programFolder`, the folder of the preview itself;
// a name without an extension gets `programSuffix`, as the system's command
// prompt gives it one (platform::ProgramFileSuffix(): ".exe" on Windows,
// where "madrel" names Madrel.exe). Made absolute where the system can.
std::filesystem::path ProgramFile(const std::string& program, const std::filesystem::path& programFolder,
                                  const std::string& programSuffix);

// Text of the command line (a path, an option, a layer's name) as the
// messages and pictures show it: UTF-8 on every system, though Windows hands
// the arguments over in code page 932.
std::string ShownArgument(const std::string& argument);

#endif  // PREVIEW_COMMAND_LINE_H_
