// A selection written from a short description on the command line, the way
// the host writes the user's selection into "temp.txt" before it starts a
// tool.
#ifndef PREVIEW_SELECTION_DESCRIPTION_H_
#define PREVIEW_SELECTION_DESCRIPTION_H_

#include <optional>
#include <string>
#include <vector>

#include "frame/picked_keys.h"
#include "texts/shown_text.h"

// The selection, in the order the user picked and selected. Numbers are kept
// as the user typed them, already checked to be decimal numbers (the
// selection file writes a zero as "0").
struct CSelectionDescription {
  struct CElement {
    enum class Kind { kPoint, kSegment, kArc, kCircle } kind;
    std::vector<std::string> numbers;  // 2, 4, 5 or 3 numbers by kind
  };
  std::vector<CElement> elements;
  std::string scale = "1";  // the scale of the current layer group
  int group = 0;            // the current layer group, 0 to 15
  std::string angle;        // the reference angle ("hk"); empty: no such line

  bool Empty() const { return elements.empty() && angle.empty(); }
};

// Whether `option` is one of the description options: --point X,Y;
// --segment X1,Y1,X2,Y2; --arc CX,CY,R,START,END (degrees, counter-clockwise);
// --circle CX,CY,R; --scale S (a whole number above 0); --group G (0 to 15);
// --angle A.
bool IsDescriptionOption(const std::string& option);

// Reads one description option with its value ("--point", "1,2") into
// `description`. Returns nullopt when done, else what is wrong, for a usage
// message. REQUIRES: IsDescriptionOption(option).
std::optional<CText> AddDescriptionOption(const std::string& option, const std::string& value,
                                          CSelectionDescription& description);

// The tool's name from its program's file name: lower case, without ".exe"
// ("Kessra.exe" gives "kessra").
std::string ToolName(const std::string& programFileName);

// The keys by which the tool of the program `programName` (any case, with or
// without ".exe") reads its picked points, as that tool declares them; a
// program that is none of the suite's tools gets the keys of a tool that
// reads every "hp" line ("hp1-", "hp2-", ...).
CPickedKeys PickedKeysOfProgram(const std::string& programName);

// The selection file's text: the scale table (every group at 1 but the
// current one), the layer group, the reference angle, then the elements in
// order, each line ended by CR LF; picked points get their keys from `keys`.
// Numbers are written as the description holds them, but every zero as "0"
// ("-0", "0.0" and "0e5" alike), the one text of zero every tool reads as 0.
std::string SelectionText(const CSelectionDescription& description, const CPickedKeys& keys);

#endif  // PREVIEW_SELECTION_DESCRIPTION_H_
