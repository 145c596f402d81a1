// The preview program's command line, read without touching any file.
#ifndef PREVIEW_COMMAND_LINE_H_
#define PREVIEW_COMMAND_LINE_H_

#include <string>
#include <vector>

#include "preview/dxf_exchange.h"
#include "preview/selection_description.h"

struct CPreviewCommand {
  enum class Action { kHelp, kRun, kDraw, kMenu };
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
  std::string error;
};

// Reads the arguments after the program's own path.
CParsedCommand ParseCommandLine(const std::vector<std::string>& arguments);

// The text --help prints.
extern const char kPreviewHelp[];

#endif  // PREVIEW_COMMAND_LINE_H_
