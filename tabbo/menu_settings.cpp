#include "tabbo/menu_settings.h"

#include <utility>

#include "tabbo/tabbo_messages.h"

namespace {

constexpr char kCommentKey[] = "REM";
// "ダイヤログの名称" (dialog title)
constexpr char kTitleKey[] = "\x83\x5f\x83\x43\x83\x84\x83\x8d\x83\x4f\x82\xcc\x96\xbc\x8f\xcc";
// "ボタンの色" (button colour)
constexpr char kButtonColorKey[] = "\x83\x7b\x83\x5e\x83\x93\x82\xcc\x90\x46";
// "文字の色" (text colour)
constexpr char kTextColorKey[] = "\x95\xb6\x8e\x9a\x82\xcc\x90\x46";
// "編集用ソフト" (editing program)
constexpr char kEditorKey[] = "\x95\xd2\x8f\x57\x97\x70\x83\x5c\x83\x74\x83\x67";
// "タブの名称" (tab name), followed by the tab's digit
constexpr char kTabNameKey[] = "\x83\x5e\x83\x75\x82\xcc\x96\xbc\x8f\xcc";
constexpr size_t kTabNameKeyLength = sizeof kTabNameKey - 1;
// "ボタン番号" (button number)
constexpr char kButtonNumberKey[] = "\x83\x7b\x83\x5e\x83\x93\x94\xd4\x8d\x86";
// "画像" (picture)
constexpr char kPictureKey[] = "\x89\xe6\x91\x9c";
// "文字" (caption)
constexpr char kCaptionKey[] = "\x95\xb6\x8e\x9a";
// "起動文" (launch command)
constexpr char kCommandKey[] = "\x8b\x4e\x93\xae\x95\xb6";

SettingsLineResult Applied(SettingsKey key, int number = 0) { return {key, LineEffect::kApplied, number}; }

}  // namespace

const char* SettingsKeyText(SettingsKey key) {
  switch (key) {
    case SettingsKey::kNone:
      return "";
    case SettingsKey::kComment:
      return kCommentKey;
    case SettingsKey::kTitle:
      return kTitleKey;
    case SettingsKey::kButtonColor:
      return kButtonColorKey;
    case SettingsKey::kTextColor:
      return kTextColorKey;
    case SettingsKey::kEditor:
      return kEditorKey;
    case SettingsKey::kTabName:
      return kTabNameKey;
    case SettingsKey::kButtonNumber:
      return kButtonNumberKey;
    case SettingsKey::kPicture:
      return kPictureKey;
    case SettingsKey::kCaption:
      return kCaptionKey;
    case SettingsKey::kCommand:
      return kCommandKey;
  }
  return "";
}

CSettingsReader::CSettingsReader(RgbColor buttonFace) : m_buttonColor(buttonFace) {
  m_settings.m_entries.fill(CButtonEntry(kBlack, buttonFace));
}

SettingsLineResult CSettingsReader::ApplyLine(const std::string& line) {
  m_fields.SplitFields(line, " ");
  const std::string& key = m_fields[0];
  if (key == kCommentKey) return {SettingsKey::kComment, LineEffect::kSkipped, 0};
  if (key == kTitleKey) {
    m_settings.m_title = m_fields[1];
    return Applied(SettingsKey::kTitle);
  }
  if (key == kButtonColorKey) {
    m_buttonColor = ReadColor();
    return Applied(SettingsKey::kButtonColor);
  }
  if (key == kTextColorKey) {
    m_textColor = ReadColor();
    return Applied(SettingsKey::kTextColor);
  }
  if (key == kEditorKey) {
    m_editor = m_fields[1];
    return Applied(SettingsKey::kEditor);
  }
  if (key.compare(0, kTabNameKeyLength, kTabNameKey) == 0) return ApplyTabName();
  if (key == kButtonNumberKey) return ApplyButtonNumber();
  if (key == kPictureKey) return ApplyEntryText(SettingsKey::kPicture, &CButtonEntry::m_picture);
  if (key == kCaptionKey) return ApplyEntryText(SettingsKey::kCaption, &CButtonEntry::m_caption);
  if (key == kCommandKey) return ApplyEntryText(SettingsKey::kCommand, &CButtonEntry::m_command);
  return {SettingsKey::kNone, LineEffect::kSkipped, 0};
}

SettingsLineResult CSettingsReader::ApplyTabName() {
  // The tab's digit is the key's last byte; "タブの名称" alone reads its own
  // last byte, which gives tab 0.
  int tab = CFieldList::ParseCode(m_fields[0].substr(m_fields[0].size() - 1));
  if (tab < 0 || tab >= kTabCount) return {SettingsKey::kTabName, LineEffect::kTabOutOfRange, tab};
  m_settings.m_tabNames[tab] = m_fields[1];
  return Applied(SettingsKey::kTabName, tab);
}

SettingsLineResult CSettingsReader::ApplyButtonNumber() {
  int number = CFieldList::ParseCode(m_fields[1]);
  m_sawButtonNumber = true;
  if (number < 0 || number >= kEntryCount) {
    m_currentButton = -1;  // the lines of this button must not land on another
    return {SettingsKey::kButtonNumber, LineEffect::kButtonOutOfRange, number};
  }
  m_currentButton = number;
  CButtonEntry& entry = m_settings.m_entries[number];
  entry.m_textColor = m_textColor;
  entry.m_buttonColor = m_buttonColor;
  entry.m_editor = m_editor;
  return Applied(SettingsKey::kButtonNumber, number);
}

SettingsLineResult CSettingsReader::ApplyEntryText(SettingsKey key, std::string CButtonEntry::*field) {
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

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

CMenuSettings ReadSettings(const std::string& settingsPath, RgbColor buttonFace, CFileAccess& files,
                           CSettingsReactions& reactions) {
  CSettingsReader reader(buttonFace);
  std::string bytes;
  bool read = files.ReadAll(settingsPath, bytes);
  for (const std::string& line : SplitLines(bytes)) reader.ApplyLine(line);
  CMenuSettings settings = std::move(reader.Settings());
  settings.m_settingsPath = settingsPath;
  if (!read) {
    reactions.ShowMessage(tabbo_messages::FileMissingText(settingsPath), platform::MessageIcon::kError);
    reactions.EndWithCancel();
  }
  return settings;
}
