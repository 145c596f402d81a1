// The menu settings writer's round trip on a settings file and edits a
// fuzzer makes: the file is read, edited as the page edits it (values given
// as UTF-8, kept in code page 932), and saved. A saved edit must read back
// as edited, an unedited menu save to its own bytes, and a refused edit have
// a reason the page can show: a changed value that cannot stand in the file.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <string>

#include "encoding/cp932_text.h"
#include "tabbo/menu_settings.h"
#include "tabbo/settings_writer.h"
#include "tests/fuzz/broken_promise.h"

namespace {

bool SameMenu(const CMenuSettings& a, const CMenuSettings& b) {
  return a.m_title == b.m_title && a.m_tabNames == b.m_tabNames && a.m_entries == b.m_entries;
}

// Whether `edited` differs from `was` in a value that cannot stand in a
// settings file (CheckSettingsValue of its UTF-8).
bool Refused(SettingsKey key, const std::string& was, const std::string& edited) {
  return was != edited && CheckSettingsValue(key, Utf8FromCp932(edited)).has_value();
}

bool AnyValueRefused(const CMenuSettings& was, const CMenuSettings& edited) {
  bool refused = Refused(SettingsKey::kTitle, was.m_title, edited.m_title);
  for (int tab = 0; tab < kTabCount; ++tab) {
    refused = refused || Refused(SettingsKey::kTabName, was.m_tabNames[tab], edited.m_tabNames[tab]);
  }
  for (int i = 0; i < kEntryCount; ++i) {
    const CButtonEntry& a = was.m_entries[i];
    const CButtonEntry& b = edited.m_entries[i];
    refused = refused || Refused(SettingsKey::kCaption, a.m_caption, b.m_caption) ||
              Refused(SettingsKey::kPicture, a.m_picture, b.m_picture) ||
              Refused(SettingsKey::kCommand, a.m_command, b.m_command) ||
              Refused(SettingsKey::kEditor, a.m_editor, b.m_editor);
  }
  return refused;
}

// One edit as the page makes it: a text field set from UTF-8 (left as it is
// when the text has no code page 932 form: the page refuses it first), or a
// color.
void Edit(FuzzedDataProvider& input, CMenuSettings& menu) {
  const int field = input.ConsumeIntegralInRange(0, 7);
  CButtonEntry& entry = menu.m_entries[input.ConsumeIntegralInRange(0, kEntryCount - 1)];
  if (field == 6 || field == 7) {
    (field == 6 ? entry.m_buttonColor : entry.m_textColor) = input.ConsumeIntegral<RgbColor>() & 0xFFFFFF;
    return;
  }
  std::optional<std::string> value = Cp932FromUtf8(input.ConsumeRandomLengthString(240));
  if (!value) return;
  switch (field) {
    case 0:
      menu.m_title = *value;
      break;
    case 1:
      menu.m_tabNames[input.ConsumeIntegralInRange(0, kTabCount - 1)] = *value;
      break;
    case 2:
      entry.m_caption = *value;
      break;
    case 3:
      entry.m_picture = *value;
      break;
    case 4:
      entry.m_command = *value;
      break;
    default:
      entry.m_editor = *value;
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string original = input.ConsumeRandomLengthString(8192);
  const CMenuSettings read = ReadSettingsText(original);
  CMenuSettings edited = read;
  for (int edits = input.ConsumeIntegralInRange(0, 6); edits > 0; --edits) Edit(input, edited);

  const std::optional<std::string> saved = EditedSettingsText(original, edited);
  if (!saved) {
    if (!AnyValueRefused(read, edited)) BrokenPromise("a refused edit has a value that cannot stand in the file");
    return 0;
  }
  if (!SameMenu(ReadSettingsText(*saved), edited)) BrokenPromise("a saved edit reads back as edited");
  if (SameMenu(read, edited) && *saved != original) BrokenPromise("an unedited menu saves to its own bytes");
  return 0;
}
