// The two traps of writing a menu settings file by hand: saving it in UTF-8,
// as many editors do, where Tabbo reads code page 932; and a key not quite
// as Tabbo spells it (ダイアログ for ダイヤログ, a full-width blank after the
// key, no blank at all). Tabbo reads such a file as it is and says nothing;
// whatever checks or edits settings files tells the author with these rules.
#ifndef TABBO_SETTINGS_TRAPS_H_
#define TABBO_SETTINGS_TRAPS_H_

#include <optional>
#include <string>

#include "tabbo/menu_settings.h"

// Whether the settings file whose bytes are `text` was saved in UTF-8: it
// begins with UTF-8's byte-order mark, or it reads as valid UTF-8 and some
// line's key is a key only when read so. (Japanese in UTF-8 is often valid
// code page 932 byte by byte, so neither reading alone tells.)
bool IsSavedAsUtf8(const std::string& text);

// How the first field of a line misses the key it probably means.
enum class KeyMiss {
  kFullWidthBlank,  // the key, then a full-width blank (U+3000, which separates nothing) and the value
  kNoBlank,         // the key, then the value with no blank between
  kMisspelled,      // one character added, dropped or changed
};

struct CKeyNearMiss {
  KeyMiss how;
  std::string meant;  // the key probably meant, as the file writes it (code page 932)
};

// The key that `field`, the first field of a line (code page 932) that is no
// key, probably means; nullopt when it is near none. A full-width blank
// counts first, then a misspelled key longer than any key the field begins
// with ("文字色" means "文字の色"), then the longest key the field begins
// with. The tab-name key is compared with its tab's digit:
// "タブ名称0" means "タブの名称0".
std::optional<CKeyNearMiss> NearMissKey(const std::string& field);

// For the first field of a tab-name line (it begins with "タブの名称"), the
// miss when more than the tab's digit follows the key: a full-width blank
// or the name itself, which Tabbo takes as part of the key (the tab is then
// read from the field's last byte, with no name). nullopt when the field is
// the key and one character.
std::optional<CKeyNearMiss> TabKeyNearMiss(const std::string& field);

#endif  // TABBO_SETTINGS_TRAPS_H_
