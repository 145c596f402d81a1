// Writing a menu settings file back after the menu was edited (the menu
// editor of the page that tries the tools): the file's own lines are kept,
// comments and order included, and only what the edit changed is written,
// so that an unedited menu saves to the very bytes it was read from and an
// edited one, read back by the settings reader, gives the edited menu.
#ifndef TABBO_SETTINGS_WRITER_H_
#define TABBO_SETTINGS_WRITER_H_

#include <optional>
#include <string>

#include "tabbo/menu_settings.h"

// A line of a settings file holds at most this many bytes (without its line
// end): the line buffer of the readers the format was made for. Tabbo reads
// longer lines whole, but a file kept within it reads alike everywhere.
inline constexpr size_t kSettingsLineMostBytes = 199;

// Why a value cannot stand in a settings file.
enum class SettingsValueProblem {
  kBlank,        // an ASCII blank (it would end the value) or a tab, CR or LF
  kNotCp932,     // no valid UTF-8, or a character code page 932 has no form for
  kLineTooLong,  // key, blank and value make a line over kSettingsLineMostBytes
};

// Whether `utf8Value` can be the value of a line with `key` (the file's
// keys, not kNone or kComment; for kTabName the key with its tab's digit):
// nullopt when it can, else why not.
std::optional<SettingsValueProblem> CheckSettingsValue(SettingsKey key, const std::string& utf8Value);

// The text of `original` (a settings file's bytes) changed so that the
// settings reader gives `edited` (title, tab names and every entry's texts,
// colors and editor). Lines that set what
// did not change are kept byte for byte; a changed title, tab name, caption,
// picture or command rewrites the line that set it (or adds one after the
// button's number line, or at the start for the title and tab names); a
// changed color or editor of a button adds at the end the color and editor
// lines and the button's number once more, which gives the button its new
// running values and keeps its texts. New lines end in CR LF, or in LF when
// every line of `original` does. An entry that `original` does not name
// gets its lines at the end. With `buttonFace` the default button color the
// file is read with. nullopt when a value of `edited` cannot stand in the
// file (CheckSettingsValue, for the values as code page 932) or the text
// made would not read back as `edited`.
std::optional<std::string> EditedSettingsText(const std::string& original, const CMenuSettings& edited,
                                              RgbColor buttonFace = kDefaultButtonFace);

#endif  // TABBO_SETTINGS_WRITER_H_
