// The entry of the page that tries the tools (web/playground.html): the
// preview's own reading, drawing and writing, compiled to WebAssembly for
// the page, so that a picture in the page is the picture cadpreview draws
// and every file the page saves is written by the module that owns its
// format. Pure functions over bytes: no file, no process, no state kept
// from one call to the next.
//
// One call: PageCall(request, size) with the request a list of byte
// strings, each a 4-byte little-endian length and the bytes; the first
// names the function. The answer is such a list too, at the pointer
// PageCall returns, PageAnswerSize() bytes long, valid until the next call.
// Texts are UTF-8 unless said otherwise; a language is "en" or "ja".
//
//   draw TOOL TITLE SELECTION? RESULT? ERROR-TEXT STATUS LANGUAGE VIEW
//       (SELECTION? and RESULT?: "1" and the bytes, or "0" and ""; VIEW:
//       "fit", or "box" MIN-X MIN-Y MAX-X MAX-Y, or "frame" SCALE LEFT TOP
//       HEIGHT as an earlier answer gave it)
//     -> SVG SCALE LEFT TOP HEIGHT N (KIND TEXT)xN REFUSED   the picture
//        as cadpreview draws the run (fitted to its figures, or to the box,
//        or at the frame), where the drawing lies in it, what is told about
//        the run (KIND "tool" or "problem"), in LANGUAGE, and "1" when the
//        tool stopped at its options, else "0"
//   dxfOfRun TOOL SELECTION RESULT -> DXF          the run as cadpreview --out x.dxf
//   readSelection BYTES LANGUAGE
//     -> SCALE GROUP ANGLE N (OPTION VALUE)xN M (TEXT)xM SELECTION
//        a temp.txt as a described selection ("--point" "0,0", ...), the
//        lines left out, and "1" when BYTES can be a selection file at
//        all, "0" when not (IsSelectionText)
//   writeSelection TOOL SCALE GROUP ANGLE N (OPTION VALUE)xN LANGUAGE
//     -> "1" TEMP-TXT   or   "0" FIELD PROBLEM   the selection file for TOOL,
//        or why not: FIELD "scale", "group" or "angle" for a value the
//        page's field of that name holds, "" for an element
//   readDxf BYTES FILE-NAME TOOL POINT-LAYER SCALE GROUP ANGLE N (LAYER)xN LANGUAGE
//     -> USABLE TEMP-TXT M (LAYER)xM K (KIND TEXT)xK
//        the drawing's selection for TOOL, its layers, what is told
//   menu SETTINGS FILE-NAME LANGUAGE TAB-LABEL LINE-LABEL N (NAME BYTES)xN
//     -> SAVED-AS-UTF8 SVG P (LINE TEXT)xP TITLE (TAB)x5 ((CAPTION PICTURE
//        COMMAND EDITOR BUTTON-COLOR TEXT-COLOR)x50)
//        the sheet and the checker's problems with the files the user
//        added (found by their file name, in any case); the file named
//        "*fallback" is the picture drawn for a picture not yet added,
//        never checked as added; colors "R,G,B"; the sheet in LANGUAGE,
//        its tabs and problem lines labeled as TAB-LABEL and LINE-LABEL
//        say ("{1}" for the number)
//   writeMenu SETTINGS TITLE (TAB)x5 ((the six values as above)x50)
//     -> "1" BYTES   or   "0" KEY PLACE WHY        the edited settings file,
//        or the first value it cannot hold: its key (as for checkValue),
//        its tab or button number and why (as checkValue answers); KEY ""
//        when the values are good and the file still cannot be written
//   checkValue KEY VALUE -> "" or "blank", "cp932", "long" (why VALUE cannot
//       stand in a settings file); "key" for a KEY other than title, tab,
//       caption, picture, command, editor
//   cp932 TEXT -> "1" BYTES   or   "0"            TEXT in code page 932
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#define EMSCRIPTEN_KEEPALIVE  // built natively for its fuzz target, which calls PageCall directly
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dxf/dxf_reader.h"
#include "dxf/dxf_writer.h"
#include "encoding/cp932_text.h"
#include "frame/field_list.h"
#include "frame/layer_scales.h"
#include "frame/number_text.h"
#include "frame/selection_file.h"
#include "frame/text_lines.h"
#include "kessra/kessra_messages.h"
#include "lumo/lumo_messages.h"
#include "madrel/madrel_messages.h"
#include "preview/drawing.h"
#include "preview/dxf_exchange.h"
#include "preview/menu_preview.h"
#include "preview/run_picture.h"
#include "preview/selection_description.h"
#include "preview/svg_picture.h"
#include "tabbo/menu_check.h"
#include "tabbo/settings_traps.h"
#include "tabbo/settings_writer.h"

namespace {

using Strings = std::vector<std::string>;

// The request's strings, read in order; a string past the end reads empty.
class CRequest {
 public:
  CRequest(const unsigned char* bytes, size_t size) {
    size_t at = 0;
    while (at + 4 <= size) {
      const size_t length = bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | size_t{bytes[at + 3]} << 24;
      at += 4;
      if (length > size - at) break;
      m_strings.emplace_back(reinterpret_cast<const char*>(bytes) + at, length);
      at += length;
    }
  }
  std::string Next() { return m_next < m_strings.size() ? m_strings[m_next++] : std::string(); }
  int NextInt() { return CFieldList::ParseCode(Next()); }
  platform::Language NextLanguage() {
    return Next() == "ja" ? platform::Language::kJapanese : platform::Language::kEnglish;
  }
  std::optional<std::string> NextOptional() {
    const bool given = Next() == "1";
    std::string bytes = Next();
    return given ? std::optional<std::string>(bytes) : std::nullopt;
  }

 private:
  Strings m_strings;
  size_t m_next = 0;
};

class CAnswer {
 public:
  CAnswer& Add(const std::string& text) {
    const uint32_t length = static_cast<uint32_t>(text.size());
    for (int shift = 0; shift < 32; shift += 8) m_bytes.push_back(static_cast<char>(length >> shift & 0xFF));
    m_bytes += text;
    return *this;
  }
  CAnswer& Add(double number) { return Add(FormatShortest(number)); }
  CAnswer& AddCount(size_t count) { return Add(std::to_string(count)); }
  CAnswer& Append(const CAnswer& other) {
    m_bytes += other.m_bytes;
    return *this;
  }
  const std::string& Bytes() const { return m_bytes; }

 private:
  std::string m_bytes;
};

const char* KindName(CToldLine::Kind kind) {
  switch (kind) {
    case CToldLine::Kind::kProblem:
      return "problem";
    case CToldLine::Kind::kNote:
      return "note";
    case CToldLine::Kind::kTool:
      break;
  }
  return "tool";
}

void AddTold(CAnswer& answer, const std::vector<CToldLine>& told, platform::Language language) {
  answer.AddCount(told.size());
  for (const CToldLine& line : told) answer.Add(KindName(line.kind)).Add(line.text.In(language));
}

// Whether a run stopped at its options: it showed the message its tool
// shows for options it cannot take (Fendra takes any).
bool OptionsRefused(const std::string& tool, const std::string& errorText) {
  static const std::map<std::string, const char*> kOptionMessages = {{"kessra", kessra_messages::kBadCondition},
                                                                     {"lumo", lumo_messages::kBadOption},
                                                                     {"madrel", madrel_messages::kCountTooLarge}};
  auto found = kOptionMessages.find(tool);
  return found != kOptionMessages.end() && errorText.find(Utf8FromCp932(found->second)) != std::string::npos;
}

// A number the page sent for a view; nullopt for text that is none, or one
// not finite.
std::optional<double> ViewNumber(const std::string& text) {
  const std::optional<double> number = CFieldList::ParseWholeReal(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

// The view the page asks for; fitted to the figures when it is not one.
CPictureView ReadView(CRequest& request) {
  const std::string kind = request.Next();
  std::optional<double> numbers[4];
  for (std::optional<double>& n : numbers) n = ViewNumber(request.Next());
  const bool given = std::all_of(std::begin(numbers), std::end(numbers), [](const auto& n) { return n.has_value(); });
  CPictureView view;
  if (given && kind == "box" && *numbers[0] < *numbers[2] && *numbers[1] < *numbers[3]) {
    view.box = CBounds();
    view.box->Add(CPoint2D(*numbers[0], *numbers[1]));
    view.box->Add(CPoint2D(*numbers[2], *numbers[3]));
  }
  if (given && kind == "frame" && *numbers[0] > 0.0 && *numbers[3] > 0.0) {
    view.frame = CPictureFrame{*numbers[0], *numbers[1], *numbers[2], *numbers[3]};
  }
  return view;
}

void Draw(CRequest& request, CAnswer& answer) {
  CFinishedRun run;
  run.programName = request.Next();
  CPicture picture;
  picture.title = request.Next();
  run.selection = request.NextOptional();
  run.result = request.NextOptional();
  run.errorText = request.Next();
  run.exitStatus = request.NextInt();
  const platform::Language language = request.NextLanguage();
  const CPictureView view = ReadView(request);
  const std::vector<CToldLine> told = DrawFinishedRun(run, picture);
  // The picture speaks the page's language; in English it is cadpreview's picture.
  for (const CToldLine& line : told) picture.messages.push_back(line.text.In(language));
  const CPictureFrame frame = PictureFrame(picture, view);
  answer.Add(RenderSvg(picture, view)).Add(frame.scale).Add(frame.left).Add(frame.top).Add(frame.height);
  AddTold(answer, told, language);
  answer.Add(run.exitStatus != 0 && OptionsRefused(run.programName, run.errorText) ? "1" : "0");
}

void DxfOfRunCall(CRequest& request, CAnswer& answer) {
  const std::string tool = request.Next();
  const CReadDrawing selection = ReadSelectionText(request.Next());
  const CReadDrawing result = ReadResultText(request.Next());
  answer.Add(DxfText(DxfOfRun(selection.drawing, result.drawing, ToolLayerName(tool))));
}

std::string Joined(const Strings& numbers) {
  std::string text;
  for (const std::string& n : numbers) text += (text.empty() ? "" : ",") + n;
  return text;
}

std::string Numbers(std::initializer_list<double> values) {
  Strings numbers;
  for (double v : values) numbers.push_back(FormatShortest(v));
  return Joined(numbers);
}

// One line of a selection as the description option that writes it again.
struct CDescribedLine {
  CAnswer& answer;
  size_t& count;
  void operator()(const CNoFigure&) {}
  void operator()(const CUnreadLine&) {}
  void operator()(const CPickedPoint& p) { Add("--point", Numbers({p.at.x, p.at.y})); }
  void operator()(const CSegment& s) { Add("--segment", Numbers({s.from.x, s.from.y, s.to.x, s.to.y})); }
  void operator()(const CArc& a) {
    if (a.sweepDegrees >= 360.0) {
      Add("--circle", Numbers({a.center.x, a.center.y, a.radius}));
    } else {
      // The end as the host writes it, below a whole turn.
      const double end = a.startDegrees + a.sweepDegrees;
      Add("--arc", Numbers({a.center.x, a.center.y, a.radius, a.startDegrees, end >= 360.0 ? end - 360.0 : end}));
    }
  }
  void Add(const char* option, const std::string& value) {
    answer.Add(option).Add(value);
    ++count;
  }
};

// Whether `bytes` can be a selection file: no NUL byte (a binary file),
// and empty or holding a line the format knows (a figure, readable or not,
// or a line of the host's keys).
bool IsSelectionText(const std::string& bytes) {
  if (bytes.find('\0') != std::string::npos) return false;
  bool blank = true;
  bool known = false;
  ForEachLine(bytes, [&](std::string_view line) {
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) return;
    blank = false;
    if (!std::holds_alternative<CNoFigure>(ReadSelectionLine(line))) known = true;
    for (const char* key : {"hs", "lg", "hk", "hp"}) known = known || line.substr(0, 2) == key;
  });
  return blank || known;
}

// The scale, group and angle lines are read as the tools read them; the
// figures by the preview's typed reader, each as the option that writes it.
void ReadSelectionCall(CRequest& request, CAnswer& answer) {
  const std::string bytes = request.Next();
  const platform::Language language = request.NextLanguage();
  CLayerScales scales;
  std::string angle;
  CFieldList fields;
  CAnswer elements;
  size_t count = 0;
  CDescribedLine describe{elements, count};
  ForEachLine(bytes, [&](std::string_view line) {
    fields.SplitFields(std::string(line), " ");
    scales.ReadLine(fields);
    if (std::optional<double> read = DrawingAngleOfLine(fields)) angle = FormatShortest(*read);
    std::visit(describe, ReadSelectionLine(line));
  });
  answer.Add(std::to_string(scales.m_scales[scales.m_group])).Add(std::to_string(scales.m_group)).Add(angle);
  answer.AddCount(count).Append(elements);
  CPicture picture;
  std::vector<CToldLine> told;
  DrawSelectionBytes(bytes, kSelectionFileName, picture, told);
  answer.AddCount(told.size());
  for (const CToldLine& line : told) answer.Add(line.text.In(language));
  answer.Add(IsSelectionText(bytes) ? "1" : "0");
}

// What is wrong with a value of a selection: the page's field that holds
// it ("" for an element) and the problem.
struct CValueProblem {
  std::string field;
  CText what;
};

// The scale, group and angle of a described selection; the problem with
// them, if any.
std::optional<CValueProblem> ReadSelectionValues(CRequest& request, CSelectionDescription& description) {
  const std::string values[] = {request.Next(), request.Next(), request.Next()};
  const char* const fields[] = {"scale", "group", "angle"};
  for (size_t i = 0; i < std::size(values); ++i) {
    if (i == 2 && values[i].empty()) continue;  // no reference angle
    std::optional<CText> problem = AddDescriptionOption(std::string("--") + fields[i], values[i], description);
    if (problem) return CValueProblem{fields[i], *problem};
  }
  return std::nullopt;
}

void WriteSelection(CRequest& request, CAnswer& answer) {
  const std::string tool = request.Next();
  CSelectionDescription description;
  std::optional<CValueProblem> problem = ReadSelectionValues(request, description);
  const int count = request.NextInt();
  for (int i = 0; i < count; ++i) {
    const std::string option = request.Next();
    const std::string value = request.Next();
    if (problem) continue;
    // The page sends the description's own options; another is named as the problem.
    std::optional<CText> wrong = IsDescriptionOption(option) ? AddDescriptionOption(option, value, description)
                                                             : std::optional<CText>(CText::Verbatim(option));
    if (wrong) problem = CValueProblem{"", *wrong};
  }
  const platform::Language language = request.NextLanguage();
  if (problem) {
    answer.Add("0").Add(problem->field).Add(problem->what.In(language));
  } else {
    answer.Add("1").Add(SelectionText(description, PickedKeysOfProgram(tool)));
  }
}

void ReadDxf(CRequest& request, CAnswer& answer) {
  const CDxfRead read = ReadDxfText(request.Next());
  const std::string fileName = request.Next();
  const std::string tool = request.Next();
  CDxfChoice choice;
  choice.pointLayer = request.Next();
  CSelectionDescription description;
  const std::optional<CValueProblem> problem = ReadSelectionValues(request, description);
  const int count = request.NextInt();
  for (int i = 0; i < count; ++i) choice.layers.push_back(request.Next());
  const platform::Language language = request.NextLanguage();

  std::vector<CToldLine> told;
  bool usable = false;
  if (problem) {
    told.push_back({CToldLine::Kind::kProblem, problem->what});
  } else if (read.failure) {
    told.push_back({CToldLine::Kind::kProblem, InFile(fileName, 0, *read.failure)});
  } else {
    const CDxfTaken taken = TakeDxfSelection(read, choice, fileName, description);
    for (const CText& note : taken.notes) told.push_back({CToldLine::Kind::kNote, note});
    for (const CText& p : taken.problems) told.push_back({CToldLine::Kind::kProblem, p});
    usable = taken.usable;
  }
  answer.Add(usable ? "1" : "0").Add(usable ? SelectionText(description, PickedKeysOfProgram(tool)) : "");
  answer.AddCount(read.drawing.layers.size());
  for (const CDxfLayer& layer : read.drawing.layers) answer.Add(Utf8FromCp932(layer.name));
  AddTold(answer, told, language);
}

// The files the user added to the page, found by their file name alone
// (the page cannot know the folders the settings file names); nothing else
// exists and nothing can be written.
class CAddedFiles : public CFileAccess {
 public:
  void Add(const std::string& name, const std::string& bytes) { m_files[FileNameKey(name)] = bytes; }
  bool Exists(const std::string& path) override { return Find(path) != nullptr; }
  bool FileSize(const std::string& path, std::uint64_t& size) override {
    const std::string* bytes = Find(path);
    if (bytes) size = bytes->size();
    return bytes != nullptr;
  }
  bool ReadAll(const std::string& path, std::string& bytes) override {
    const std::string* found = Find(path);
    bytes = found ? *found : std::string();
    return found != nullptr;
  }
  bool WriteAll(const std::string&, const std::string&) override { return false; }
  bool RemoveFile(const std::string& path) override { return !Exists(path); }

 private:
  const std::string* Find(const std::string& path) const {
    auto found = m_files.find(FileNameKey(path));
    return found == m_files.end() ? nullptr : &found->second;
  }
  std::map<std::string, std::string> m_files;
};

std::string ColorText(RgbColor color) {
  return std::to_string(RedOf(color)) + "," + std::to_string(GreenOf(color)) + "," + std::to_string(BlueOf(color));
}

RgbColor ColorOf(const std::string& text) {
  CFieldList fields;
  fields.SplitFields(text, ",");
  return MakeRgb(CFieldList::ParseCode(fields[0]), CFieldList::ParseCode(fields[1]), CFieldList::ParseCode(fields[2]));
}

void AddMenuModel(CAnswer& answer, const CMenuSettings& settings) {
  answer.Add(Utf8FromCp932(settings.m_title));
  for (const std::string& name : settings.m_tabNames) answer.Add(Utf8FromCp932(name));
  for (const CButtonEntry& entry : settings.m_entries) {
    answer.Add(Utf8FromCp932(entry.m_caption)).Add(Utf8FromCp932(entry.m_picture));
    answer.Add(Utf8FromCp932(entry.m_command)).Add(Utf8FromCp932(entry.m_editor));
    answer.Add(ColorText(entry.m_buttonColor)).Add(ColorText(entry.m_textColor));
  }
}

void Menu(CRequest& request, CAnswer& answer) {
  const std::string settings = request.Next();
  const std::string fileName = request.Next();
  CMenuSheetWords words;
  words.language = request.NextLanguage();
  words.tab = request.Next();
  words.line = request.Next();
  CAddedFiles added;
  const int count = request.NextInt();
  std::string fallback;
  for (int i = 0; i < count; ++i) {
    const std::string name = request.Next();
    const std::string bytes = request.Next();
    // The page's own fallback picture ("*" is in no file's name) is drawn,
    // never counted as added.
    if (name == "*fallback") {
      fallback = bytes;
    } else {
      // The settings file names its files in code page 932; the page, in UTF-8.
      added.Add(Cp932FromUtf8(name).value_or(name), bytes);
    }
  }
  const CMenuCheck check = CheckMenu(settings, added);
  CAddedFiles shown = added;
  if (!added.Exists(kFallbackPicture) && !fallback.empty()) shown.Add(kFallbackPicture, fallback);
  answer.Add(IsSavedAsUtf8(settings) ? "1" : "0");
  answer.Add(RenderMenuSvg(check, fileName, LoadButtonPictures(check.settings, shown), words));
  answer.AddCount(check.problems.size());
  for (const CLineProblem& p : check.problems) {
    answer.Add(std::to_string(p.lineNumber)).Add(p.what.In(words.language));
  }
  AddMenuModel(answer, check.settings);
}

// A value from the page as code page 932; false when it has no such form.
bool TakeCp932(CRequest& request, std::string& value) {
  std::optional<std::string> cp932 = Cp932FromUtf8(request.Next());
  if (cp932) value = *cp932;
  return cp932.has_value();
}

const char* ProblemWord(const std::optional<SettingsValueProblem>& problem) {
  if (!problem) return "";
  switch (*problem) {
    case SettingsValueProblem::kBlank:
      return "blank";
    case SettingsValueProblem::kNotCp932:
      return "cp932";
    case SettingsValueProblem::kLineTooLong:
      return "long";
  }
  return "";
}

// The settings key the page names a field by ("title", "tab", "caption",
// "picture", "command", "editor"); nullopt for another name.
std::optional<SettingsKey> KeyNamed(const std::string& name) {
  static const std::map<std::string, SettingsKey> kKeys = {
      {"title", SettingsKey::kTitle},     {"tab", SettingsKey::kTabName},     {"caption", SettingsKey::kCaption},
      {"picture", SettingsKey::kPicture}, {"command", SettingsKey::kCommand}, {"editor", SettingsKey::kEditor}};
  auto found = kKeys.find(name);
  return found == kKeys.end() ? std::nullopt : std::optional<SettingsKey>(found->second);
}

// The edited menu's values read in order, each checked as its field checks
// it; the first one the file cannot hold is kept to be named.
class CMenuValues {
 public:
  explicit CMenuValues(CRequest& request) : m_request(request) {}
  void Take(const char* key, size_t place, std::string& value) {
    const std::string given = m_request.Next();
    const std::optional<SettingsValueProblem> problem = CheckSettingsValue(*KeyNamed(key), given);
    if (problem && m_refusedKey.empty()) {
      m_refusedKey = key;
      m_refusedPlace = place;
      m_problem = *problem;
    }
    value = Cp932FromUtf8(given).value_or(std::string());
  }
  bool Refused() const { return !m_refusedKey.empty(); }
  void AddRefusal(CAnswer& answer) const {
    answer.Add(m_refusedKey).AddCount(m_refusedPlace).Add(ProblemWord(m_problem));
  }

 private:
  CRequest& m_request;
  std::string m_refusedKey;
  size_t m_refusedPlace = 0;
  std::optional<SettingsValueProblem> m_problem;
};

void WriteMenu(CRequest& request, CAnswer& answer) {
  const std::string original = request.Next();
  CMenuSettings edited;
  CMenuValues values(request);
  values.Take("title", 0, edited.m_title);
  for (size_t t = 0; t < edited.m_tabNames.size(); ++t) values.Take("tab", t, edited.m_tabNames[t]);
  for (size_t e = 0; e < edited.m_entries.size(); ++e) {
    CButtonEntry& entry = edited.m_entries[e];
    values.Take("caption", e, entry.m_caption);
    values.Take("picture", e, entry.m_picture);
    values.Take("command", e, entry.m_command);
    values.Take("editor", e, entry.m_editor);
    entry.m_buttonColor = ColorOf(request.Next());
    entry.m_textColor = ColorOf(request.Next());
  }
  if (values.Refused()) {
    values.AddRefusal(answer.Add("0"));
    return;
  }
  const std::optional<std::string> text = EditedSettingsText(original, edited);
  if (text) {
    answer.Add("1").Add(*text);
  } else {
    answer.Add("0").Add("").Add("").Add("");
  }
}

void CheckValue(CRequest& request, CAnswer& answer) {
  const std::optional<SettingsKey> key = KeyNamed(request.Next());
  const std::string value = request.Next();
  answer.Add(key ? ProblemWord(CheckSettingsValue(*key, value)) : "key");
}

void Cp932(CRequest& request, CAnswer& answer) {
  std::string value;
  if (TakeCp932(request, value)) {
    answer.Add("1").Add(value);
  } else {
    answer.Add("0");
  }
}

using PageFunction = void (*)(CRequest&, CAnswer&);

std::string g_answer;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* PageCall(const unsigned char* request, size_t size) {
  static const std::map<std::string, PageFunction> kFunctions = {{"draw", Draw},
                                                                 {"dxfOfRun", DxfOfRunCall},
                                                                 {"readSelection", ReadSelectionCall},
                                                                 {"writeSelection", WriteSelection},
                                                                 {"readDxf", ReadDxf},
                                                                 {"menu", Menu},
                                                                 {"writeMenu", WriteMenu},
                                                                 {"checkValue", CheckValue},
                                                                 {"cp932", Cp932}};
  CRequest read(request, size);
  CAnswer answer;
  auto function = kFunctions.find(read.Next());
  if (function != kFunctions.end()) function->second(read, answer);
  g_answer = answer.Bytes();
  return g_answer.data();
}

EMSCRIPTEN_KEEPALIVE size_t PageAnswerSize() { return g_answer.size(); }

}  // extern "C"
