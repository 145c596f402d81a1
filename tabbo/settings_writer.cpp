/*
 * Rewrites a settings file's text so that it reads back as an edited menu, keeping untouched lines
 * byte for byte. The original is cut into lines with their ends and read twice: once for the old
 * model, and once through the line observer to learn which line last set the title, each tab name,
 * each entry's texts and each entry's number. CEdits collects rewrites, insertions after a line
 * and lines for the end, and Apply stitches them into one text. That text is read back and
 * compared with the edited model before it is returned.
 */
#include "tabbo/settings_writer.h"

#include <map>
#include <vector>

#include "encoding/cp932_text.h"

namespace {

// A line of the file as it stands: its text and the line end after it ("\r\n",
// "\n", or "" for a last line without one).
struct CFileLine {
  std::string text;
  std::string end;
};

// Cut as the settings reader cuts (frame/text_lines.h), keeping each line's end.
std::vector<CFileLine> FileLines(const std::string& text) {
  std::vector<CFileLine> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back({text.substr(start), ""});
      break;
    }
    // A CR counts only right before the LF; a lone CR elsewhere stays in the text. A final "\n"
    // leaves no empty last line: "a\nb\n" gives two lines, both ending in "\n".
    bool crlf = end > start && text[end - 1] == '\r';
    lines.push_back({text.substr(start, end - start - (crlf ? 1 : 0)), crlf ? "\r\n" : "\n"});
    start = end + 1;
  }
  return lines;
}

// New lines end as the file's lines do: LF when every line end is LF alone.
std::string NewLineEnd(const std::vector<CFileLine>& lines) {
  bool anyEnd = false;
  for (const CFileLine& line : lines) {
    if (line.end == "\r\n") return "\r\n";
    anyEnd = anyEnd || !line.end.empty();
  }
  // A text with no line end at all, empty or one unended line, gets CR LF; "a\nb" (ends "\n" and
  // "") gets LF.
  return anyEnd ? "\n" : "\r\n";
}

bool Cp932ValueFits(const std::string& key, const std::string& value) {
  for (char c : value) {
    // Any byte up to 0x20 (space, tab, CR, LF or another control) would cut or end the value. The
    // length is key, one space and value: a 10-byte key with a 188-byte value makes 199 bytes and
    // fits, and 189 would not.
    if (static_cast<unsigned char>(c) <= 0x20) return false;
  }
  return key.size() + 1 + value.size() <= kSettingsLineMostBytes;
}

std::string KeyText(SettingsKey key, int tab = 0) {
  std::string text = SettingsKeyText(key);
  // Callers pass tab 0 to 4, so one digit is enough: tab 3 appends '3'.
  if (key == SettingsKey::kTabName) text += static_cast<char>('0' + tab);
  return text;
}

std::string ValueLine(const std::string& key, const std::string& value) {
  // An empty value writes the key alone; the read-back check in EditedSettingsText settles whether
  // that gives the empty value.
  return value.empty() ? key : key + " " + value;
}

std::string ColorLine(SettingsKey key, RgbColor color) {
  return KeyText(key) + " " + std::to_string(RedOf(color)) + " " + std::to_string(GreenOf(color)) + " " +
         std::to_string(BlueOf(color));
}

// Where each thing the reader keeps was last set in the file.
struct CSetters {
  int title = -1;
  int tabs[kTabCount] = {-1, -1, -1, -1, -1};
  std::map<int, int> lastNumberLine;                 // entry -> its last applied "ボタン番号" line
  std::map<std::pair<int, SettingsKey>, int> texts;  // (entry, key) -> the line that set that text
};

CSetters FindSetters(const std::string& original, RgbColor buttonFace) {
  CSetters setters;
  ReadSettingsText(original, buttonFace,
                   [&](int lineNumber, const CSettingsLineResult& result, const CSettingsReader& reader) {
                     // Only applied lines are noted, and a later line overwrites an earlier one,
                     // so each slot ends with the last line that set its value. Indexes are
                     // 0-based to match FileLines.
                     if (result.effect != LineEffect::kApplied) return;
                     const int index = lineNumber - 1;
                     switch (result.key) {
                       case SettingsKey::kTitle:
                         setters.title = index;
                         break;
                       case SettingsKey::kTabName:
                         setters.tabs[result.number] = index;
                         break;
                       case SettingsKey::kButtonNumber:
                         setters.lastNumberLine[result.number] = index;
                         break;
                       case SettingsKey::kPicture:
                       case SettingsKey::kCaption:
                       case SettingsKey::kCommand:
                         // CurrentButton is the entry index of the latest in-range button number,
                         // the same index EditEntry looks up as `number`.
                         setters.texts[{reader.CurrentButton(), result.key}] = index;
                         break;
                       default:
                         break;
                     }
                   });
  return setters;
}

// The changes to make: lines rewritten in place, lines added after a line
// (after -1: at the start), and lines added at the end.
class CEdits {
 public:
  // Slot 0 holds lines that go before the first line, and slot i + 1 those after line i, so
  // AddAfter(-1, ...) lands at the start.
  explicit CEdits(size_t lineCount) : m_after(lineCount + 1) {}

  bool Set(int line, const std::string& key, const std::string& value) {
    if (!Cp932ValueFits(key, value)) return false;
    m_replaced[line] = ValueLine(key, value);
    return true;
  }
  bool AddAfter(int line, const std::string& key, const std::string& value) {
    if (!Cp932ValueFits(key, value)) return false;
    m_after[line + 1].push_back(ValueLine(key, value));
    return true;
  }
  void AddAtEnd(const std::string& line) { m_end.push_back(line); }
  bool AddAtEnd(const std::string& key, const std::string& value) {
    if (!Cp932ValueFits(key, value)) return false;
    m_end.push_back(ValueLine(key, value));
    return true;
  }

  std::string Apply(const std::vector<CFileLine>& lines) const {
    const std::string end = NewLineEnd(lines);
    std::string text;
    for (const std::string& added : m_after[0]) text += added + end;
    for (size_t i = 0; i < lines.size(); ++i) {
      auto replaced = m_replaced.find(static_cast<int>(i));
      text += replaced != m_replaced.end() ? replaced->second : lines[i].text;
      // A last line without an end gets the new end only when something follows it; otherwise it
      // stays unended, so an unedited file comes back unchanged. For example, "a\nb" with one line
      // added at the end becomes "a\nb\n", then that line and the new end.
      const bool more = i + 1 < lines.size() || !m_after[i + 1].empty() || !m_end.empty();
      text += lines[i].end.empty() && more ? end : lines[i].end;
      for (const std::string& added : m_after[i + 1]) text += added + end;
    }
    for (const std::string& added : m_end) text += added + end;
    return text;
  }

 private:
  std::map<int, std::string> m_replaced;
  std::vector<std::vector<std::string>> m_after;
  std::vector<std::string> m_end;
};

// Sets `value` where `setter` set it, or adds its line after `after`.
bool SetOrAdd(CEdits& edits, int setter, int after, const std::string& key, const std::string& value) {
  return setter >= 0 ? edits.Set(setter, key, value) : edits.AddAfter(after, key, value);
}

struct CEntryText {
  SettingsKey key;
  std::string CButtonEntry::*field;
};
constexpr CEntryText kEntryTexts[] = {{SettingsKey::kPicture, &CButtonEntry::m_picture},
                                      {SettingsKey::kCaption, &CButtonEntry::m_caption},
                                      {SettingsKey::kCommand, &CButtonEntry::m_command}};

// The running values of `entry` and its number line, which hands them to it
// and keeps the texts it has.
bool AddRunningValues(CEdits& edits, int number, const CButtonEntry& entry) {
  // The number line comes after the color and editor lines so that it takes them over as the
  // entry's running values. Only the editor is checked, since the color lines hold the key and
  // digits alone.
  edits.AddAtEnd(ColorLine(SettingsKey::kButtonColor, entry.m_buttonColor));
  edits.AddAtEnd(ColorLine(SettingsKey::kTextColor, entry.m_textColor));
  if (!edits.AddAtEnd(KeyText(SettingsKey::kEditor), entry.m_editor)) return false;
  edits.AddAtEnd(KeyText(SettingsKey::kButtonNumber) + " " + std::to_string(number));
  return true;
}

bool EditEntry(CEdits& edits, const CSetters& setters, int number, const CButtonEntry& was,
               const CButtonEntry& wanted) {
  // An unchanged entry adds nothing, which keeps an unedited file's bytes.
  if (was == wanted) return true;
  auto numberLine = setters.lastNumberLine.find(number);
  if (numberLine == setters.lastNumberLine.end()) {
    // Named nowhere: all its lines at the end.
    if (!AddRunningValues(edits, number, wanted)) return false;
    for (const CEntryText& text : kEntryTexts) {
      const std::string& value = wanted.*text.field;
      // Empty texts add no line, since the model's entries start with empty texts.
      if (!value.empty() && !edits.AddAtEnd(KeyText(text.key), value)) return false;
    }
    return true;
  }
  for (const CEntryText& text : kEntryTexts) {
    if (was.*text.field == wanted.*text.field) continue;
    auto setter = setters.texts.find({number, text.key});
    // When no line sets this text yet, -1 makes SetOrAdd add one after the entry's last number
    // line.
    int line = setter == setters.texts.end() ? -1 : setter->second;
    if (!SetOrAdd(edits, line, numberLine->second, KeyText(text.key), wanted.*text.field)) return false;
  }
  const bool runningChanged = was.m_buttonColor != wanted.m_buttonColor || was.m_textColor != wanted.m_textColor ||
                              was.m_editor != wanted.m_editor;
  // Color and editor changes go at the end, after every in-place edit, so they leave the lines of
  // other entries' running values as they are.
  return !runningChanged || AddRunningValues(edits, number, wanted);
}

bool SameMenu(const CMenuSettings& a, const CMenuSettings& b) {
  return a.m_title == b.m_title && a.m_tabNames == b.m_tabNames && a.m_entries == b.m_entries;
}

}  // namespace

std::optional<SettingsValueProblem> CheckSettingsValue(SettingsKey key, const std::string& utf8Value) {
  for (char c : utf8Value) {
    if (static_cast<unsigned char>(c) <= 0x20) return SettingsValueProblem::kBlank;
  }
  // Blanks are checked on the UTF-8 bytes before conversion, so a value with a space reports
  // kBlank even when it has no code page 932 form; the length is measured in code page 932 bytes.
  std::optional<std::string> value = Cp932FromUtf8(utf8Value);
  if (!value) return SettingsValueProblem::kNotCp932;
  if (!Cp932ValueFits(KeyText(key), *value)) return SettingsValueProblem::kLineTooLong;
  return std::nullopt;
}

std::optional<std::string> EditedSettingsText(const std::string& original, const CMenuSettings& edited,
                                              RgbColor buttonFace) {
  const std::vector<CFileLine> lines = FileLines(original);
  const CMenuSettings was = ReadSettingsText(original, buttonFace);
  const CSetters setters = FindSetters(original, buttonFace);
  CEdits edits(lines.size());
  // `fits && ...` makes no further edits after the first value that does not fit; the whole edit
  // then returns nullopt rather than a partly written text.
  bool fits = true;
  if (was.m_title != edited.m_title) {
    fits = fits && SetOrAdd(edits, setters.title, -1, KeyText(SettingsKey::kTitle), edited.m_title);
  }
  for (int tab = 0; tab < kTabCount; ++tab) {
    if (was.m_tabNames[tab] == edited.m_tabNames[tab]) continue;
    fits = fits && SetOrAdd(edits, setters.tabs[tab], -1, KeyText(SettingsKey::kTabName, tab), edited.m_tabNames[tab]);
  }
  for (int number = 0; number < kEntryCount; ++number) {
    fits = fits && EditEntry(edits, setters, number, was.m_entries[number], edited.m_entries[number]);
  }
  if (!fits) return std::nullopt;
  std::string text = edits.Apply(lines);
  // The new text must read back to exactly `edited` in title, tab names and every entry; any
  // difference gives nullopt instead of the text.
  if (!SameMenu(ReadSettingsText(text, buttonFace), edited)) return std::nullopt;
  return text;
}
