/*
 * Turns the preview program's arguments into a CPreviewCommand without opening any file. The first
 * argument picks the action; options with their values follow, and then the plain arguments.
 * ParseCommandLine sets the action before calling ReadOptions, which fills the command and stops
 * at the first argument that is not an option. ParseCommandLine then rejects conflicting
 * combinations and takes the program or the input file. On an error the command is left partly
 * filled, and only `error` tells the caller to use none of it.
 */
#include "preview/command_line.h"

#include "platform/platform.h"

namespace {

// Exactly "--" is two characters long and so counts as a plain argument, not an option.
bool IsPreviewOption(const std::string& argument) { return argument.size() > 2 && argument.compare(0, 2, "--") == 0; }

// Reads the options before the first plain argument; false with `error` set
// on a bad one. `next` ends at the first argument that is no option.
bool ReadOptions(const std::vector<std::string>& arguments, size_t& next, CPreviewCommand& command,
                 std::optional<CText>& error) {
  // Each option consumes the following argument as its value, hence the step of 2. For example,
  // with {"run","--work","w","tool"}, it reads the option at 1 and its value at 2, then stops at
  // 3.
  for (; next < arguments.size() && IsPreviewOption(arguments[next]); next += 2) {
    const std::string& option = arguments[next];
    if (next + 1 >= arguments.size()) {
      error = Text(TextId::kOptionNeedsValue, ShownArgument(option));
      return false;
    }
    const std::string& value = arguments[next + 1];
    // Which options an action takes depends on the action set before this call: menu takes only
    // --out, and draw takes --out and --selection.
    bool forRun = command.action == CPreviewCommand::Action::kRun;
    bool forDraw = command.action == CPreviewCommand::Action::kDraw;
    if (option == "--out") {
      command.outputFile = value;
    } else if (option == "--selection" && (forRun || forDraw)) {
      command.selectionFile = value;
    } else if (option == "--work" && forRun) {
      command.workFolder = value;
    } else if (option == "--dxf" && forRun) {
      command.dxfFile = value;
    } else if (option == "--layer" && forRun) {
      // Each --layer adds one layer; any other option given twice keeps its last value.
      command.dxfChoice.layers.push_back(value);
    } else if (option == "--point-layer" && forRun) {
      command.dxfChoice.pointLayer = value;
    } else if (forRun && IsDescriptionOption(option)) {
      error = AddDescriptionOption(option, value, command.description);
      if (error) return false;
    } else {
      error = Text(TextId::kUnknownOption, ShownArgument(option));
      return false;
    }
  }
  return true;
}

}  // namespace

CParsedCommand ParseCommandLine(const std::vector<std::string>& arguments) {
  CParsedCommand parsed;
  CPreviewCommand& command = parsed.command;
  if (arguments.empty()) {
    parsed.error = Text(TextId::kNoCommand);
    return parsed;
  }
  const std::string& verb = arguments[0];
  // Help returns with the default action kHelp and no error.
  if (verb == "--help" || verb == "-h" || verb == "help") return parsed;
  if (verb == "--version") {
    command.action = CPreviewCommand::Action::kVersion;
    return parsed;
  }
  if (verb == "run") {
    command.action = CPreviewCommand::Action::kRun;
  } else if (verb == "draw") {
    command.action = CPreviewCommand::Action::kDraw;
  } else if (verb == "menu") {
    command.action = CPreviewCommand::Action::kMenu;
  } else {
    parsed.error = Text(TextId::kUnknownCommand, ShownArgument(verb));
    return parsed;
  }
  size_t next = 1;
  if (!ReadOptions(arguments, next, command, parsed.error)) return parsed;
  if (next >= arguments.size()) {
    // Draw and menu both report kNoFileToDraw here.
    parsed.error =
        Text(command.action == CPreviewCommand::Action::kRun ? TextId::kNoProgramToRun : TextId::kNoFileToDraw);
    return parsed;
  }
  if (command.action == CPreviewCommand::Action::kRun) {
    if (!command.selectionFile.empty() && !command.description.Empty()) {
      parsed.error = Text(TextId::kSelectionAndDescription);
      return parsed;
    }
    if (!command.selectionFile.empty() && !command.dxfFile.empty()) {
      parsed.error = Text(TextId::kSelectionAndDxf);
      return parsed;
    }
    bool choosesLayers = !command.dxfChoice.layers.empty() || !command.dxfChoice.pointLayer.empty();
    if (choosesLayers && command.dxfFile.empty()) {
      parsed.error = Text(TextId::kLayersWithoutDxf);
      return parsed;
    }
    command.program = arguments[next];
    // Every argument after the program goes to the tool unread, even one such as "--out".
    command.toolArguments.assign(arguments.begin() + static_cast<long>(next) + 1, arguments.end());
    return parsed;
  }
  command.inputFile = arguments[next];
  // The extra argument is named in the error, although inputFile is already set.
  if (next + 1 != arguments.size()) parsed.error = Text(TextId::kOneFileOnly, ShownArgument(arguments[next + 1]));
  return parsed;
}

std::filesystem::path ProgramFile(const std::string& program, const std::filesystem::path& programFolder,
                                  const std::string& programSuffix) {
  std::filesystem::path path = platform::PathFromCp932(program);
  // A bare "madrel" becomes programFolder/madrel, while "./madrel" stays relative to the current
  // folder.
  if (!path.has_parent_path()) path = programFolder / path;
  // A name such as "tool.v2" already counts as having an extension and gets no suffix.
  if (!path.has_extension()) path += programSuffix;
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // When the path cannot be made absolute, the path as built is returned.
  return error ? path : absolute;
}

std::string ShownArgument(const std::string& argument) { return platform::PathFromCp932(argument).u8string(); }
