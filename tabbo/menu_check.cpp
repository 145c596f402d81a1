#include "tabbo/menu_check.h"

#include <optional>
#include <string>
#include <utility>

#include "frame/ascii_text.h"
#include "platform/platform.h"
#include "tabbo/bmp_picture.h"
#include "tabbo/menu_settings.h"
#include "tabbo/settings_traps.h"
#include "tabbo/tabbo_messages.h"

namespace {

// Limits are shown in whole mebibytes, rounded down by the integer division.
constexpr unsigned long long kMebibyte = 1024 * 1024;

// kReady, kMissing and any value outside the switch all end at the missing-picture text; the
// callers here pass only statuses other than kReady.
CText PictureProblem(PictureStatus status) {
  switch (status) {
    case PictureStatus::kReady:
    case PictureStatus::kMissing:
      break;
    case PictureStatus::kUnreadable:
      return Text(TextId::kPictureUnreadable);
    case PictureStatus::kNotBmp:
      return Text(TextId::kPictureNotBmp);
    case PictureStatus::kHeaderPastEnd:
      return Text(TextId::kPictureHeaderPastEnd);
    case PictureStatus::kUnsupportedFormat:
      return Text(TextId::kPictureUnsupportedFormat);
    case PictureStatus::kSizeNotDrawable:
      return Text(TextId::kPictureSizeNotDrawable);
    case PictureStatus::kExpandsTooLarge:
      return Text(TextId::kPictureExpandsTooLarge, kMaxExpandedBytes / kMebibyte);
    case PictureStatus::kFileTooLarge:
      return Text(TextId::kPictureFileTooLarge, CFileAccess::kMaxFileBytes / kMebibyte);
    case PictureStatus::kColorTablePastEnd:
      return Text(TextId::kPictureColorTablePastEnd);
    case PictureStatus::kPixelsPastEnd:
      return Text(TextId::kPicturePixelsPastEnd);
  }
  return Text(TextId::kPictureMissing);
}

// What Tabbo does when a button's picture has the problem `status`.
CText ButtonPictureConsequence(PictureStatus status) {
  if (status == PictureStatus::kMissing) return Text(TextId::kButtonShowsFallback);
  // An unreadable picture ends the menu, while every format rejection only leaves the button
  // without a picture.
  if (status == PictureStatus::kUnreadable) return Text(TextId::kButtonEndsMenu);
  return Text(TextId::kButtonShowsNoPicture);
}

// What Tabbo does, for a button whose picture is missing, when the fallback
// picture has the problem `status`.
CText FallbackConsequence(PictureStatus status) {
  // A fallback rejected for its format leaves pictureless buttons blank; any other failing status,
  // a missing fallback included, ends the menu.
  if (IsFormatProblem(status)) return Text(TextId::kFallbackMissingShowsNoPicture);
  return Text(TextId::kFallbackMissingEndsMenu);
}

// The finding of a key that is near a real one: which texts name it.
CText NearMissFinding(const std::string& field, const CKeyNearMiss& miss, TextId fullWidthBlank, TextId noBlank,
                      TextId misspelled) {
  const TextId id = miss.how == KeyMiss::kFullWidthBlank ? fullWidthBlank
                    : miss.how == KeyMiss::kNoBlank      ? noBlank
                                                         : misspelled;
  return Text(id, QuotedValue(field), QuotedValue(miss.meant));
}

// Names the problems of each line as the settings reader applies it, then
// those of the menu as a whole.
class CMenuChecker {
 public:
  CMenuChecker(CFileAccess& files, std::string settingsFolder, std::vector<CLineProblem>& problems)
      : m_files(files), m_settingsFolder(std::move(settingsFolder)), m_problems(problems) {}

  void CheckLine(int lineNumber, const CSettingsLineResult& result, const CSettingsReader& reader) {
    std::optional<CText> text = LineProblem(result, reader);
    if (text) m_problems.push_back({lineNumber, *text});
  }

  void CheckMenuAsAWhole(const CMenuSettings& settings) {
    for (int tab = 0; tab < kTabCount; ++tab) ReportButtonsWithoutPicture(settings, tab);
    CBmpPicture picture;
    PictureStatus status = ReadPicture(m_files, MenuPicturePath(m_files, kFallbackPicture, m_settingsFolder), picture);
    if (status != PictureStatus::kReady) {
      m_problems.push_back({0, Text(TextId::kMenuFallbackProblem, kFallbackPicture, PictureProblem(status),
                                    FallbackConsequence(status))});
    }
  }

 private:
  std::optional<CText> LineProblem(const CSettingsLineResult& result, const CSettingsReader& reader) {
    const std::string& field = reader.Fields()[0];
    // Tested before the effect, because such a line may still be applied under the key it matched
    // as a prefix; any near miss other than a full-width blank is named as a missing blank.
    if (result.key == SettingsKey::kTabName) {
      // Blanks that Tabbo takes as part of the key hide the tab's name.
      if (std::optional<CKeyNearMiss> miss = TabKeyNearMiss(field)) {
        return NearMissFinding(field, *miss, TextId::kMenuTabKeyFullWidthBlank, TextId::kMenuTabKeyNoBlank,
                               TextId::kMenuTabKeyNoBlank);
      }
    }
    switch (result.effect) {
      case LineEffect::kSkipped:
        // Comments, and lines whose first field is empty as a blank line's is, are no findings.
        if (result.key == SettingsKey::kComment || field.empty()) return std::nullopt;
        return UnknownKeyFinding(field);
      case LineEffect::kBeforeButtonNumber:
        return Text(TextId::kMenuBeforeButtonNumber, QuotedValue(SettingsKeyText(result.key)));
      case LineEffect::kForIgnoredButton:
        return std::nullopt;  // reported at its button number
      case LineEffect::kButtonOutOfRange:
        return Text(TextId::kMenuButtonOutOfRange, result.number);
      case LineEffect::kTabOutOfRange:
        return Text(TextId::kMenuTabOutOfRange, result.number, QuotedValue(field));
      case LineEffect::kApplied:
        return AppliedLineProblem(result, reader);
    }
    return std::nullopt;
  }

  // A key Tabbo does not know, with the key it probably means if it is near one.
  static CText UnknownKeyFinding(const std::string& field) {
    std::optional<CKeyNearMiss> miss = NearMissKey(field);
    if (!miss) return Text(TextId::kMenuUnknownKey, QuotedValue(field));
    return NearMissFinding(field, *miss, TextId::kMenuFullWidthBlank, TextId::kMenuNoBlankAfterKey,
                           TextId::kMenuNearKey);
  }

  std::optional<CText> AppliedLineProblem(const CSettingsLineResult& result, const CSettingsReader& reader) {
    // The button this line was just applied to, or -1 before the first valid button number and
    // after an out-of-range one.
    const int button = reader.CurrentButton();
    // Position 0 of each tab is never shown: with ten entries per tab, as the never-shown 0, 10,
    // 20, 30 and 40 imply, button 23 is shown and 20 is not.
    const bool shown = button >= 0 && button % kEntriesPerTab != 0;
    const std::string& value = reader.Fields()[1];
    switch (result.key) {
      case SettingsKey::kButtonNumber:
        if (shown) return std::nullopt;
        // The reader has already moved to this number, so shown tests the number itself; 20 is
        // reported as tab 2.
        return Text(TextId::kMenuNeverShownPosition, result.number, result.number / kEntriesPerTab);
      case SettingsKey::kPicture:
        // An empty picture is left to the per-tab report of buttons without a picture.
        return shown && !value.empty() ? ButtonPictureFinding(value) : std::nullopt;
      case SettingsKey::kCommand:
        // Commands are looked up through the file access alone, not beside the settings file as
        // pictures are; hidden buttons' commands are not checked.
        if (!shown || value.empty() || m_files.Exists(value)) return std::nullopt;
        return Text(TextId::kMenuCommandMissing, QuotedValue(value));
      default:
        return std::nullopt;
    }
  }

  std::optional<CText> ButtonPictureFinding(const std::string& path) {
    CBmpPicture picture;
    PictureStatus status = ReadPicture(m_files, MenuPicturePath(m_files, path, m_settingsFolder), picture);
    if (status == PictureStatus::kReady) return std::nullopt;
    return Text(TextId::kMenuPictureProblem, QuotedValue(path), PictureProblem(status),
                ButtonPictureConsequence(status));
  }

  void ReportButtonsWithoutPicture(const CMenuSettings& settings, int tab) {
    std::string positions;
    for (int position = 1; position <= kButtonsPerTab; ++position) {
      // Judged on the final settings, so a picture set on any line of the file counts.
      if (!settings.m_entries[EntryIndex(tab, position)].m_picture.empty()) continue;
      positions += (positions.empty() ? "" : ", ") + std::to_string(position);
    }
    if (positions.empty()) return;
    // One finding per tab, listing positions such as "2, 5" and quoting the message Tabbo shows,
    // built with an empty file name.
    m_problems.push_back(
        {0, Text(TextId::kMenuButtonsWithoutPicture, tab, positions, QuotedValue(messages::FileMissingText("")))});
  }

  CFileAccess& m_files;
  const std::string m_settingsFolder;
  std::vector<CLineProblem>& m_problems;
};

}  // namespace

CMenuCheck CheckMenu(const std::string& settingsText, CFileAccess& files, const std::string& settingsFolder) {
  CMenuCheck check;
  // The settings are still read, so the caller gets what Tabbo would make of the text.
  if (IsSavedAsUtf8(settingsText)) {
    // Every Japanese key is unknown to Tabbo then: one finding says why.
    check.settings = ReadSettingsText(settingsText, kDefaultButtonFace);
    check.problems.push_back({0, Text(TextId::kMenuSavedAsUtf8)});
    return check;
  }
  // The checker writes into check.problems, so the line findings land there in line order while
  // ReadSettingsText runs.
  CMenuChecker checker(files, settingsFolder, check.problems);
  check.settings =
      ReadSettingsText(settingsText, kDefaultButtonFace,
                       [&checker](int lineNumber, const CSettingsLineResult& result, const CSettingsReader& reader) {
                         checker.CheckLine(lineNumber, result, reader);
                       });
  // Runs after reading, so it sees the final settings and its findings follow every line finding.
  checker.CheckMenuAsAWhole(check.settings);
  return check;
}
