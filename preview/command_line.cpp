#include "preview/command_line.h"

#include <cstring>

const char kPreviewHelp[] =
    "Usage:\n"
    "  cadpreview run [OPTION...] PROGRAM [TOOL-OPTION...]\n"
    "  cadpreview draw [--selection FILE] [--out PICTURE] RESULT-FILE\n"
    "  cadpreview menu [--out PICTURE] SETTINGS-FILE\n"
    "  cadpreview --help\n"
    "\n"
    "run: runs a drawing tool as the host does (in a scratch folder, temp.txt in,\n"
    "jwc_temp.txt out) and draws the selection (grey) and its result (black) as\n"
    "an SVG picture. Everything after PROGRAM goes to the tool unchanged, e.g.\n"
    "  cadpreview run --selection temp.txt kessra /T5-2\n"
    "  cadpreview run --point 0,0 --point 100,0 --point 50,80 madrel /5.7\n"
    "  cadpreview run --dxf plan.dxf --layer road --out ticks.dxf kessra /T5-2\n"
    "PROGRAM is a path, or a name found beside cadpreview.\n"
    "  --selection FILE       the selection file to give the tool\n"
    "  or a selection described, in picking order:\n"
    "  --point X,Y            a picked point\n"
    "  --segment X1,Y1,X2,Y2  a selected line segment\n"
    "  --arc CX,CY,R,A1,A2    a selected arc, counter-clockwise from A1 to A2 degrees\n"
    "  --circle CX,CY,R       a selected circle\n"
    "  --scale S              the scale of the current layer group (default 1)\n"
    "  --group G              the current layer group, 0 to 15 (default 0)\n"
    "  --angle A              the reference angle in degrees (the \"hk\" line)\n"
    "  or a selection from a DXF drawing (its points, lines, arcs, circles and 2D\n"
    "  polylines; other entities are skipped and counted), with --point and the\n"
    "  options above as needed:\n"
    "  --dxf FILE             the drawing, an ASCII DXF file of any version\n"
    "  --layer NAME           take the elements of layer NAME only (repeatable;\n"
    "                         default: every layer)\n"
    "  --point-layer NAME     the picked points: the POINT entities and polyline\n"
    "                         vertices of layer NAME, in file order\n"
    "  --work FOLDER          run in FOLDER and leave temp.txt and jwc_temp.txt there;\n"
    "                         without a selection given, FOLDER's own temp.txt is used\n"
    "\n"
    "draw: draws an existing result file, with its selection file if given.\n"
    "menu: draws a menu settings file as the menu shows it, every tab on one\n"
    "sheet, and lists every problem in it with its line number.\n"
    "\n"
    "  --out PICTURE          write the SVG picture to PICTURE (default: standard output);\n"
    "                         a name ending in .dxf gets the drawing as DXF instead\n"
    "\n"
    "Exit status: 0 done; 1 the tool reported a problem, or a file is missing or\n"
    "has lines that cannot be read (each is named); 2 wrong arguments.\n";

namespace {

bool IsPreviewOption(const std::string& argument) { return argument.size() > 2 && argument.compare(0, 2, "--") == 0; }

// Reads the options before the first plain argument; false with `error` set
// on a bad one. `next` ends at the first argument that is no option.
bool ReadOptions(const std::vector<std::string>& arguments, size_t& next, CPreviewCommand& command,
                 std::string& error) {
  for (; next < arguments.size() && IsPreviewOption(arguments[next]); next += 2) {
    const std::string& option = arguments[next];
    if (next + 1 >= arguments.size()) {
      error = option + " needs a value";
      return false;
    }
    const std::string& value = arguments[next + 1];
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
      command.dxfChoice.layers.push_back(value);
    } else if (option == "--point-layer" && forRun) {
      command.dxfChoice.pointLayer = value;
    } else if (forRun) {
      error = AddDescriptionOption(option, value, command.description);
      if (error == "unknown") error = "unknown option " + option;
      if (!error.empty()) return false;
    } else {
      error = "unknown option " + option;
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
    parsed.error = "no command given";
    return parsed;
  }
  const std::string& verb = arguments[0];
  if (verb == "--help" || verb == "-h" || verb == "help") return parsed;
  if (verb == "run") {
    command.action = CPreviewCommand::Action::kRun;
  } else if (verb == "draw") {
    command.action = CPreviewCommand::Action::kDraw;
  } else if (verb == "menu") {
    command.action = CPreviewCommand::Action::kMenu;
  } else {
    parsed.error = "unknown command \"" + verb + "\"";
    return parsed;
  }
  size_t next = 1;
  if (!ReadOptions(arguments, next, command, parsed.error)) return parsed;
  if (next >= arguments.size()) {
    parsed.error = command.action == CPreviewCommand::Action::kRun ? "no program to run" : "no file to draw";
    return parsed;
  }
  if (command.action == CPreviewCommand::Action::kRun) {
    if (!command.selectionFile.empty() && !command.description.Empty()) {
      parsed.error = "--selection and a described selection exclude each other";
      return parsed;
    }
    if (!command.selectionFile.empty() && !command.dxfFile.empty()) {
      parsed.error = "--selection and --dxf exclude each other";
      return parsed;
    }
    bool choosesLayers = !command.dxfChoice.layers.empty() || !command.dxfChoice.pointLayer.empty();
    if (choosesLayers && command.dxfFile.empty()) {
      parsed.error = "--layer and --point-layer choose layers of a --dxf drawing";
      return parsed;
    }
    command.program = arguments[next];
    command.toolArguments.assign(arguments.begin() + static_cast<long>(next) + 1, arguments.end());
    return parsed;
  }
  command.inputFile = arguments[next];
  if (next + 1 != arguments.size()) parsed.error = "one file only, then nothing: \"" + arguments[next + 1] + "\"";
  return parsed;
}
