// The menu settings file: the text file, named on Tabbo's command line, that
// gives the menu its title, its five tab names and its fifty button entries.
//
// Code page 932 text, CR LF or LF line ends. Each line is cut at " " by the
// field list; field 0 is the key, fields 1 to 3 its values. Color and editor
// lines are running values taken over by every later "ボタン番号" (button
// number) line; "画像", "文字" and "起動文" (picture, caption, command) set the
// entry of the latest button number. Users write these files by hand, so the
// reader accepts every line: what it cannot use it ignores, and it never
// writes outside the model.
#ifndef TABBO_MENU_SETTINGS_H_
#define TABBO_MENU_SETTINGS_H_

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "frame/field_list.h"
#include "tabbo/button_entry.h"

inline constexpr int kTabCount = 5;
inline constexpr int kEntriesPerTab = 10;
inline constexpr int kEntryCount = kTabCount * kEntriesPerTab;
// Positions 1 to 9 of a tab are its buttons, left to right and top to bottom;
// position 0 (entries 0, 10, 20, 30, 40) is stored but never shown.
inline constexpr int kButtonsPerTab = 9;

// The entry shown at `position` (0 to 9) of tab `tab` (0 to 4).
constexpr int EntryIndex(int tab, int position) { return tab * kEntriesPerTab + position; }

// The model the settings file fills.
struct CMenuSettings {
  std::string m_title;                              // window title; empty when not given
  std::array<std::string, kTabCount> m_tabNames;    // tab labels; empty when not given
  std::array<CButtonEntry, kEntryCount> m_entries;  // tab t, position p at EntryIndex(t, p)
};

// The keys of the settings file.
enum class SettingsKey {
  kNone,          // no key matched (also an empty line)
  kComment,       // "REM"
  kTitle,         // "ダイヤログの名称"
  kButtonColor,   // "ボタンの色"
  kTextColor,     // "文字の色"
  kEditor,        // "編集用ソフト"
  kTabName,       // "タブの名称" followed by the tab's digit
  kButtonNumber,  // "ボタン番号"
  kPicture,       // "画像"
  kCaption,       // "文字"
  kCommand,       // "起動文"
};

// Every key of the settings file, in the order above.
inline constexpr SettingsKey kSettingsKeys[] = {
    SettingsKey::kComment, SettingsKey::kTitle,   SettingsKey::kButtonColor,  SettingsKey::kTextColor,
    SettingsKey::kEditor,  SettingsKey::kTabName, SettingsKey::kButtonNumber, SettingsKey::kPicture,
    SettingsKey::kCaption, SettingsKey::kCommand,
};

// What one line did to the model.
enum class LineEffect {
  kApplied,             // the model or a running value changed as the key says
  kSkipped,             // a comment, or a line whose field 0 is no key
  kBeforeButtonNumber,  // a picture, caption or command line before any button number: ignored
  kForIgnoredButton,    // a picture, caption or command line after a button number out of range: ignored
  kButtonOutOfRange,    // a button number outside 0 to 49: ignored, and so are the lines of that button
  kTabOutOfRange,       // a tab index outside 0 to 4 (the letters a to f read 10 to 15): ignored
};

// The key as it stands in the file (code page 932); "" for kNone.
const char* SettingsKeyText(SettingsKey key);

struct CSettingsLineResult {
  SettingsKey key = SettingsKey::kNone;
  LineEffect effect = LineEffect::kSkipped;
  // The button number or tab index the line read (kButtonNumber, kTabName);
  // else 0.
  int number = 0;
};

// Reads settings lines one by one into a model, keeping the running values
// between them.
class CSettingsReader {
 public:
  // Entries that no color line reaches get `buttonFace` as their button
  // color and black as their text color; all texts start empty.
  explicit CSettingsReader(RgbColor buttonFace = kDefaultButtonFace);

  // Applies one line, given without its line end, and says what it did.
  // Lines of any length are read whole; a value cannot hold an ASCII space
  // (what follows the space is the next field).
  CSettingsLineResult ApplyLine(const std::string& line);

  // The entry index that picture, caption and command lines now address, or
  // -1 when there is none (no button number yet, or one out of range).
  int CurrentButton() const { return m_currentButton; }

  const CMenuSettings& Settings() const { return m_settings; }

  // The fields of the line applied last.
  const CFieldList& Fields() const { return m_fields; }

 private:
  CSettingsLineResult ApplyButtonNumber();
  CSettingsLineResult ApplyTabName();
  CSettingsLineResult ApplyEntryText(SettingsKey key, std::string CButtonEntry::*field);
  RgbColor ReadColor() const;

  CFieldList m_fields;
  CMenuSettings m_settings;
  int m_currentButton = -1;
  bool m_sawButtonNumber = false;
  RgbColor m_buttonColor;
  RgbColor m_textColor = kBlack;
  std::string m_editor;
};

// Told of each line of a settings text right after the reader applied it: the
// line's number (from 1), what it did, and the reader, whose fields and
// current button are then those of this line.
using SettingsLineObserver =
    std::function<void(int lineNumber, const CSettingsLineResult& result, const CSettingsReader& reader)>;

// The settings a settings file's bytes give, every line (frame/text_lines.h:
// CR LF or LF, a last line with or without one) applied in order and, when
// `observe` is given, shown to it; entries no color line reaches get
// `buttonFace`.
CMenuSettings ReadSettingsText(const std::string& text, RgbColor buttonFace = kDefaultButtonFace,
                               const SettingsLineObserver& observe = nullptr);

// What reading the settings file gave: the settings, and the problem that
// ends the menu, if any.
struct CSettingsFile {
  // The lines read; when reading failed part way, those read before the
  // failure.
  CMenuSettings settings;
  // When the file cannot be opened or read: the message to show with the
  // error icon, FileMissingText of the path as code page 932 text, after
  // which the menu ends with the cancel result. None when it was read whole.
  std::optional<std::string> problem;
};

// Reads the settings file at `path`, the command line's first argument as
// the system gives it (on Windows it may hold characters code page 932 has
// not; empty when there is none); entries no color line reaches get
// `buttonFace`.
CSettingsFile ReadSettingsFile(const std::filesystem::path& path, RgbColor buttonFace);

// The folder of the settings file at `path` (as ReadSettingsFile takes it),
// where the menu looks for a picture it does not find in the folder it runs
// in (MenuPicturePath): "" when the path names no folder, else the folder
// with a separator at its end, as code page 932 text (a character that code
// page cannot hold comes back as "?", and nothing is then found there).
std::string SettingsFolder(const std::filesystem::path& path);

#endif  // TABBO_MENU_SETTINGS_H_
