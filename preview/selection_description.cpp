/*
 * Turns command-line description options into the text of a selection file. AddDescriptionOption
 * checks each option's value and fills a CSelectionDescription. SelectionText then writes the
 * scale table, the layer group, the reference angle and the elements, using the picked-point keys
 * that PickedKeysOfProgram chooses from the program's name. Numbers stay as typed text throughout;
 * only a zero is rewritten.
 */
#include "preview/selection_description.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "encoding/cp932_text.h"
#include "fendra/fendra_doc.h"
#include "frame/field_list.h"
#include "frame/layer_scales.h"
#include "kessra/kessra_doc.h"
#include "lumo/lumo_doc.h"
#include "madrel/madrel_doc.h"
#include "preview/command_line.h"

namespace {

using CElement = CSelectionDescription::CElement;

// One element option: its name, the kind it adds, how many comma-separated numbers it needs and
// the form shown in the usage message.
struct CElementOption {
  const char* name;
  CElement::Kind kind;
  size_t count;
  const char* form;
};

constexpr CElementOption kElementOptions[] = {
    {"--point", CElement::Kind::kPoint, 2, "X,Y"},
    {"--segment", CElement::Kind::kSegment, 4, "X1,Y1,X2,Y2"},
    {"--arc", CElement::Kind::kArc, 5, "CX,CY,R,START,END"},
    {"--circle", CElement::Kind::kCircle, 3, "CX,CY,R"},
};

// There is always at least one piece: "" gives one empty piece and "1,2," gives three, the last
// empty, so a stray comma changes the count.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == ',') {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

bool IsNumber(const std::string& text) { return CFieldList::ParseWholeReal(text).has_value(); }

// At most nine digits keeps the value below 10^9 and so within int; signs, blanks and decimal
// points are refused.
bool IsWholeNumber(const std::string& text) {
  return !text.empty() && text.size() <= 9 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// A number as the selection file holds it: a zero is written "0", whatever
// its sign or form, as the host writes it, because a tool may take any other
// text that reads 0 ("-0", "0.0") for the marker of a value not given.
std::string SelectionNumber(const std::string& number) {
  std::optional<double> value = CFieldList::ParseWholeReal(number);
  // For example "-0" and "0.0" both come back as "0", while "2.50" is kept as typed.
  return value && *value == 0.0 ? "0" : number;
}

std::string Joined(const std::vector<std::string>& numbers) {
  std::string text;
  for (const std::string& n : numbers) text += (text.empty() ? "" : " ") + SelectionNumber(n);
  return text;
}

}  // namespace

bool IsDescriptionOption(const std::string& option) {
  return std::any_of(std::begin(kElementOptions), std::end(kElementOptions),
                     [&](const CElementOption& element) { return option == element.name; }) ||
         option == "--scale" || option == "--group" || option == "--angle";
}

std::optional<CText> AddDescriptionOption(const std::string& option, const std::string& value,
                                          CSelectionDescription& description) {
  for (const CElementOption& element : kElementOptions) {
    if (option != element.name) continue;
    std::vector<std::string> numbers = SplitAtCommas(value);
    // The value is taken only with exactly the kind's count of numbers, each of them a decimal
    // number.
    bool ok = numbers.size() == element.count && std::all_of(numbers.begin(), numbers.end(), IsNumber);
    if (!ok) return Text(TextId::kElementOptionTakes, option, element.form, ShownArgument(value));
    description.elements.push_back({element.kind, numbers});
    return std::nullopt;
  }
  if (option == "--scale") {
    // Leading zeros pass, but a zero value such as "000" is refused; the accepted text is stored
    // as typed.
    if (!IsWholeNumber(value) || CFieldList::ParseCode(value) <= 0) {
      return Text(TextId::kScaleTakes, ShownArgument(value));
    }
    description.scale = value;
  } else if (option == "--group") {
    // The group must stay below kGroupCount, since SelectionText writes it as a single hexadecimal
    // digit.
    if (!IsWholeNumber(value) || CFieldList::ParseCode(value) >= CLayerScales::kGroupCount) {
      return Text(TextId::kGroupTakes, ShownArgument(value));
    }
    // A repeated --scale, --group or --angle replaces the earlier value.
    description.group = CFieldList::ParseCode(value);
  } else if (option == "--angle") {
    if (!IsNumber(value)) return Text(TextId::kAngleTakes, ShownArgument(value));
    description.angle = value;
  }
  return std::nullopt;
}

std::string ToolName(const std::string& programFileName) {
  std::string tool = LowerAscii(programFileName);
  if (tool.size() > 4 && tool.compare(tool.size() - 4, 4, ".exe") == 0) tool.resize(tool.size() - 4);
  return tool;
}

CPickedKeys PickedKeysOfProgram(const std::string& programName) {
  const std::string tool = ToolName(programName);
  if (tool == "madrel") return CMadrelDoc::PickedKeys();
  if (tool == "fendra") return CFendraDoc::PickedKeys();
  if (tool == "kessra") return CKessraDoc::PickedKeys();
  // Any name other than the three tools above gets the keys of CLumoDoc.
  return CLumoDoc::PickedKeys();
}

std::string SelectionText(const CSelectionDescription& description, const CPickedKeys& keys) {
  std::string text = "hs";
  // With group 2 and scale "50" this writes "hs 1 1 50 1 ...", one entry per group.
  for (int group = 0; group < CLayerScales::kGroupCount; ++group)
    text += " " + (group == description.group ? description.scale : "1");
  text += "\r\nlg";
  text += "0123456789abcdef"[description.group];
  text += "\r\n";
  if (!description.angle.empty()) text += "hk " + SelectionNumber(description.angle) + "\r\n";
  int pointIndex = 0;
  for (const CElement& element : description.elements) {
    switch (element.kind) {
      case CElement::Kind::kPoint:
        // Points are numbered from 1 in the order given, counting only points, so the third point
        // gets keys.KeyOf(3) even with segments between.
        text += keys.KeyOf(++pointIndex) + " " + Joined(element.numbers);
        break;
      case CElement::Kind::kSegment:
        text += " " + Joined(element.numbers);
        break;
      case CElement::Kind::kArc:
        // An arc adds the fields "1 0" after its five numbers; a circle uses the same "ci" line
        // with its three numbers only.
        text += "ci " + Joined(element.numbers) + " 1 0";
        break;
      case CElement::Kind::kCircle:
        text += "ci " + Joined(element.numbers);
        break;
    }
    text += "\r\n";
  }
  return text;
}
