/*
 * Reads a menu settings text one line at a time into a CMenuSettings. Each line is split at
 * blanks, and its first field is looked up among the known keys. CSettingsReader keeps the state
 * that runs across lines: the current button, and the colors and editor set so far. A
 * button-number line copies these into its entry, so such settings reach only buttons numbered
 * after them. ReadSettingsText drives the reader and an optional observer; ReadSettingsFile does
 * this for a file on disk.
 */
#include "tabbo/menu_settings.h"

#include <string_view>

#include "frame/file_access.h"
#include "frame/messages.h"
#include "frame/text_lines.h"
#include "platform/platform.h"

namespace {

struct CKeyText {
  SettingsKey key;
  const char* text;
};

// The keys in the order Tabbo tests them. The tab-name key matches every
// field 0 that begins with it (the tab's digit follows); the others match
// exactly.
constexpr CKeyText kKeys[] = {
    {SettingsKey::kComment, "REM"},
    // "ダイヤログの名称" (dialog title)
    {SettingsKey::kTitle, "\x83\x5f\x83\x43\x83\x84\x83\x8d\x83\x4f\x82\xcc\x96\xbc\x8f\xcc"},
    // "ボタンの色" (button color)
    {SettingsKey::kButtonColor, "\x83\x7b\x83\x5e\x83\x93\x82\xcc\x90\x46"},
    // "文字の色" (text color)
    {SettingsKey::kTextColor, "\x95\xb6\x8e\x9a\x82\xcc\x90\x46"},
    // "編集用ソフト" (editing program)
    {SettingsKey::kEditor, "\x95\xd2\x8f\x57\x97\x70\x83\x5c\x83\x74\x83\x67"},
    // "タブの名称" (tab name)
    {SettingsKey::kTabName, "\x83\x5e\x83\x75\x82\xcc\x96\xbc\x8f\xcc"},
    // "ボタン番号" (button number)
    {SettingsKey::kButtonNumber, "\x83\x7b\x83\x5e\x83\x93\x94\xd4\x8d\x86"},
    // "画像" (picture)
    {SettingsKey::kPicture, "\x89\xe6\x91\x9c"},
    // "文字" (caption)
    {SettingsKey::kCaption, "\x95\xb6\x8e\x9a"},
    // "起動文" (launch command)
    {SettingsKey::kCommand, "\x8b\x4e\x93\xae\x95\xb6"},
};

// A prefix test: rfind from position 0 matches only at the start, so the tab-name key followed by
// any bytes matches.
bool Matches(const CKeyText& key, const std::string& field) {
  if (key.key == SettingsKey::kTabName) return field.rfind(key.text, 0) == 0;
  return field == key.text;
}

// The first matching entry in kKeys wins; a field matching none, an empty one included, gives
// kNone.
SettingsKey KeyOf(const std::string& field) {
  for (const CKeyText& key : kKeys) {
    if (Matches(key, field)) return key.key;
  }
  return SettingsKey::kNone;
}

CSettingsLineResult Applied(SettingsKey key, int number = 0) { return {key, LineEffect::kApplied, number}; }

}  // namespace

const char* SettingsKeyText(SettingsKey key) {
  for (const CKeyText& known : kKeys) {
    if (known.key == key) return known.text;
  }
  return "";
}

CSettingsReader::CSettingsReader(RgbColor buttonFace) : m_buttonColor(buttonFace) {
  // Every entry starts with black text on the button face, so a button that is never numbered
  // still has colors.
  m_settings.m_entries.fill(CButtonEntry(kBlack, buttonFace));
}

CSettingsLineResult CSettingsReader::ApplyLine(const std::string& line) {
  m_fields.SplitFields(line, " ");
  const SettingsKey key = KeyOf(m_fields[0]);
  switch (key) {
    case SettingsKey::kNone:
    case SettingsKey::kComment:
      return {key, LineEffect::kSkipped, 0};
    case SettingsKey::kTitle:
      m_settings.m_title = m_fields[1];
      return Applied(key);
    case SettingsKey::kButtonColor:
      // Kept for the next button-number lines; entries already numbered keep their colors.
      m_buttonColor = ReadColor();
      return Applied(key);
    case SettingsKey::kTextColor:
      m_textColor = ReadColor();
      return Applied(key);
    case SettingsKey::kEditor:
      m_editor = m_fields[1];
      return Applied(key);
    case SettingsKey::kTabName:
      return ApplyTabName();
    case SettingsKey::kButtonNumber:
      return ApplyButtonNumber();
    case SettingsKey::kPicture:
      return ApplyEntryText(key, &CButtonEntry::m_picture);
    case SettingsKey::kCaption:
      return ApplyEntryText(key, &CButtonEntry::m_caption);
    case SettingsKey::kCommand:
      return ApplyEntryText(key, &CButtonEntry::m_command);
  }
  return {SettingsKey::kNone, LineEffect::kSkipped, 0};
}

CSettingsLineResult CSettingsReader::ApplyTabName() {
  // The tab's digit is the key's last byte; "タブの名称" alone reads its own
  // last byte, which gives tab 0.
  int tab = CFieldList::ParseCode(m_fields[0].substr(m_fields[0].size() - 1));
  // A key ending in 3 gives tab 3; a tab outside 0 to kTabCount - 1 is returned with its number
  // and changes nothing.
  if (tab < 0 || tab >= kTabCount) return {SettingsKey::kTabName, LineEffect::kTabOutOfRange, tab};
  m_settings.m_tabNames[tab] = m_fields[1];
  return Applied(SettingsKey::kTabName, tab);
}

CSettingsLineResult CSettingsReader::ApplyButtonNumber() {
  int number = CFieldList::ParseCode(m_fields[1]);
  // Set before the range check, so lines after an out-of-range number count as for an ignored
  // button, not as before any button number.
  m_sawButtonNumber = true;
  if (number < 0 || number >= kEntryCount) {
    m_currentButton = -1;  // the lines of this button must not land on another
    return {SettingsKey::kButtonNumber, LineEffect::kButtonOutOfRange, number};
  }
  m_currentButton = number;
  CButtonEntry& entry = m_settings.m_entries[number];
  // A second line with the same number takes the colors and editor current at that point.
  entry.m_textColor = m_textColor;
  entry.m_buttonColor = m_buttonColor;
  entry.m_editor = m_editor;
  return Applied(SettingsKey::kButtonNumber, number);
}

// field points to the CButtonEntry member to set, so one function serves picture, caption and
// command.
CSettingsLineResult CSettingsReader::ApplyEntryText(SettingsKey key, std::string CButtonEntry::*field) {
  if (m_currentButton < 0) {
    return {key, m_sawButtonNumber ? LineEffect::kForIgnoredButton : LineEffect::kBeforeButtonNumber, 0};
  }
  m_settings.m_entries[m_currentButton].*field = m_fields[1];
  return Applied(key);
}

RgbColor CSettingsReader::ReadColor() const {
  return MakeRgb(CFieldList::ParseCode(m_fields[1]), CFieldList::ParseCode(m_fields[2]),
                 CFieldList::ParseCode(m_fields[3]));
}

CMenuSettings ReadSettingsText(const std::string& text, RgbColor buttonFace, const SettingsLineObserver& observe) {
  CSettingsReader reader(buttonFace);
  int lineNumber = 0;
  ForEachLine(text, [&](std::string_view line) {
    CSettingsLineResult result = reader.ApplyLine(std::string(line));
    // Counted after applying, so the first line is 1 and the observer sees the reader as this line
    // left it.
    ++lineNumber;
    if (observe) observe(lineNumber, result, reader);
  });
  return reader.Settings();
}

CSettingsFile ReadSettingsFile(const std::filesystem::path& path, RgbColor buttonFace) {
  std::string bytes;
  const bool wasRead = CStdFileAccess::ReadAllAt(path, bytes);
  // The text is parsed whether or not the read succeeded; a failure shows only as the problem
  // message.
  CSettingsFile file{ReadSettingsText(bytes, buttonFace), std::nullopt};
  if (!wasRead) file.problem = messages::FileMissingText(platform::Cp932FromPath(path));
  return file;
}

std::string SettingsFolder(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path();
  // Appending an empty name ends the folder in the system's separator.
  return folder.empty() ? std::string() : platform::Cp932FromPath(folder / "");
}
