#include "tabbo/settings_traps.h"

#include <string_view>
#include <utility>
#include <vector>

#include "encoding/cp932_text.h"
#include "encoding/utf8_text.h"
#include "frame/text_lines.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xef\xbb\xbf";
constexpr std::string_view kFullWidthBlank = "\x81\x40";  // "　" (U+3000)

// No key is longer than this many bytes; a field far longer is near none,
// and is never cut into characters (a field may be megabytes).
constexpr size_t kLongestNearField = 40;

std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  for (size_t at = 0; at < text.size(); at += characters.back().size()) {
    characters.push_back(text.substr(at, Cp932CharacterLength(text, at)));
  }
  return characters;
}

// Where the first full-width blank of `text` begins, walking it character by
// character (its bytes may also end a two-byte character); npos when none.
size_t FindFullWidthBlank(std::string_view text) {
  for (size_t at = 0; at < text.size(); at += Cp932CharacterLength(text, at)) {
    if (text.substr(at, kFullWidthBlank.size()) == kFullWidthBlank) return at;
  }
  return std::string_view::npos;
}

// Whether `a` becomes `b` by adding, dropping or changing at most one
// character.
bool WithinOneEdit(std::string_view a, std::string_view b) {
  std::vector<std::string_view> shorter = Characters(a);
  std::vector<std::string_view> longer = Characters(b);
  if (shorter.size() > longer.size()) std::swap(shorter, longer);
  if (longer.size() - shorter.size() > 1) return false;
  bool edited = false;
  for (size_t i = 0, j = 0; i < shorter.size() && j < longer.size(); ++j) {
    if (shorter[i] == longer[j]) {
      ++i;
    } else if (edited) {
      return false;
    } else {
      edited = true;
      if (shorter.size() == longer.size()) ++i;
    }
  }
  return true;
}

bool IsKey(const std::string& field) { return CSettingsReader().ApplyLine(field).key != SettingsKey::kNone; }

// The longest key that `field` begins with and goes on after.
std::optional<std::string> KeyBeginning(std::string_view field) {
  std::optional<std::string> found;
  for (SettingsKey key : kSettingsKeys) {
    std::string_view text = SettingsKeyText(key);
    if (field.size() > text.size() && field.substr(0, text.size()) == text && (!found || text.size() > found->size())) {
      found = std::string(text);
    }
  }
  return found;
}

// The tab-name key as a line writes it: "タブの名称" and the tab's digit,
// when `field` ends in a digit.
std::optional<std::string> MisspelledTabKey(std::string_view field) {
  std::string_view key = SettingsKeyText(SettingsKey::kTabName);
  const std::vector<std::string_view> characters = Characters(field);
  const bool digit = !characters.empty() && characters.back().size() == 1 && field.back() >= '0' && field.back() <= '9';
  std::string_view name = digit ? field.substr(0, field.size() - 1) : field;
  if (!WithinOneEdit(name, key)) return std::nullopt;
  return std::string(key) + (digit ? std::string(1, field.back()) : "");
}

// The longest key one character away from `field`.
std::optional<std::string> MisspelledKey(std::string_view field) {
  if (field.size() > kLongestNearField) return std::nullopt;
  std::optional<std::string> found;
  for (SettingsKey key : kSettingsKeys) {
    std::optional<std::string> meant;
    if (key == SettingsKey::kTabName) {
      meant = MisspelledTabKey(field);
    } else if (WithinOneEdit(field, SettingsKeyText(key))) {
      meant = SettingsKeyText(key);
    }
    if (meant && (!found || meant->size() > found->size())) found = meant;
  }
  return found;
}

// The first field of `line` as Tabbo cuts it.
std::string FirstField(std::string_view line) {
  CFieldList fields;
  fields.SplitFields(std::string(line), " ");
  return fields[0];
}

// Whether `field` (UTF-8 bytes, if the file is UTF-8) is a key only when it
// is read as UTF-8.
bool IsKeyOnlyAsUtf8(const std::string& field) {
  bool ascii = true;
  for (char c : field) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii || field.size() > kLongestNearField * 2 || IsKey(field)) return false;
  std::optional<std::string> cp932 = Cp932FromUtf8(field);
  return cp932 && IsKey(*cp932);
}

}  // namespace

bool IsSavedAsUtf8(const std::string& text) {
  if (std::string_view(text).substr(0, kUtf8Mark.size()) == kUtf8Mark) return true;
  if (!IsUtf8(text)) return false;
  bool keyAsUtf8 = false;
  ForEachLine(text, [&](std::string_view line) {
    if (!keyAsUtf8) keyAsUtf8 = IsKeyOnlyAsUtf8(FirstField(line));
  });
  return keyAsUtf8;
}

std::optional<CKeyNearMiss> NearMissKey(const std::string& field) {
  std::string_view candidate = field;
  size_t blank = FindFullWidthBlank(candidate);
  while (blank == 0) {  // blanks before the key
    candidate.remove_prefix(kFullWidthBlank.size());
    blank = FindFullWidthBlank(candidate);
  }
  candidate = candidate.substr(0, blank);
  if (candidate.size() != field.size() && IsKey(std::string(candidate))) {
    return CKeyNearMiss{KeyMiss::kFullWidthBlank, std::string(candidate)};
  }
  std::optional<std::string> misspelled = MisspelledKey(candidate);
  std::optional<std::string> beginning = KeyBeginning(candidate);
  if (misspelled && misspelled != beginning) return CKeyNearMiss{KeyMiss::kMisspelled, *misspelled};
  if (beginning) return CKeyNearMiss{KeyMiss::kNoBlank, *beginning};
  return std::nullopt;
}

std::optional<CKeyNearMiss> TabKeyNearMiss(const std::string& field) {
  const std::string key = SettingsKeyText(SettingsKey::kTabName);
  if (field.size() <= key.size() || field.compare(0, key.size(), key) != 0) return std::nullopt;
  const std::string_view rest = std::string_view(field).substr(key.size());
  if (rest.substr(0, kFullWidthBlank.size()) == kFullWidthBlank) return CKeyNearMiss{KeyMiss::kFullWidthBlank, key};
  const size_t digit = Cp932CharacterLength(rest, 0);
  if (digit == rest.size()) return std::nullopt;
  const KeyMiss how =
      rest.substr(digit, kFullWidthBlank.size()) == kFullWidthBlank ? KeyMiss::kFullWidthBlank : KeyMiss::kNoBlank;
  return CKeyNearMiss{how, key + std::string(rest.substr(0, digit))};
}
