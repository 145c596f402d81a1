#include "tabbo/menu_check.h"

#include <string>

#include "frame/cp932_text.h"
#include "tabbo/bmp_picture.h"
#include "tabbo/menu_settings.h"
#include "tabbo/tabbo_messages.h"

namespace {

// How much of a text from the file a finding quotes; a key or path of
// megabytes would otherwise bury the report.
constexpr size_t kQuotedBytes = 60;

// How many bytes of `text` to show: all of it, or for a long text as many
// whole characters as fit in kQuotedBytes.
size_t ShownBytes(const std::string& text) {
  if (text.size() <= kQuotedBytes) return text.size();
  size_t shown = 0;
  while (shown < text.size()) {
    size_t width = IsCp932LeadByte(text[shown]) && shown + 1 < text.size() ? 2 : 1;
    if (shown + width > kQuotedBytes) break;
    shown += width;
  }
  return shown;
}

// Text from the file goes to a terminal: control bytes (NUL, escape
// sequences) become '?'. Code page 932's second bytes are never below 0x40,
// so Japanese text stays whole. A long text is cut at a character's end and
// its length told: "abc..."... (8388608 bytes).
std::string Quoted(const std::string& text) {
  std::string shown = text.substr(0, ShownBytes(text));
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  std::string quoted = "\"" + shown + "\"";
  if (shown.size() < text.size()) quoted += "... (" + std::to_string(text.size()) + " bytes)";
  return quoted;
}

std::string PictureProblem(PictureStatus status) {
  switch (status) {
    case PictureStatus::kReady:
      return "";
    case PictureStatus::kMissing:
      return "is missing";
    case PictureStatus::kUnreadable:
      return "cannot be read";
    case PictureStatus::kNotBmp:
      return "is no BMP file (it does not begin with \"BM\")";
    case PictureStatus::kHeaderPastEnd:
      return "is cut short: its headers reach past the end of the file";
    case PictureStatus::kUnsupportedFormat:
      return "is a kind of BMP file Tabbo cannot draw (header size, bits per pixel or compression)";
    case PictureStatus::kSizeNotDrawable:
      return "has a width or height that cannot be drawn";
    case PictureStatus::kExpandsTooLarge:
      return "is run-length compressed and would expand beyond " + std::to_string(kMaxExpandedBytes / (1024 * 1024)) +
             " MiB";
    case PictureStatus::kFileTooLarge:
      return "is larger than " + std::to_string(CFileAccess::kMaxFileBytes / (1024 * 1024)) + " MiB";
    case PictureStatus::kColorTablePastEnd:
      return "is cut short: its colour table reaches past the end of the file";
    case PictureStatus::kPixelsPastEnd:
      return "is cut short: its pixel rows reach past the end of the file";
  }
  return "";
}

// What Tabbo does when a button's picture has the problem `status`.
std::string ButtonPictureConsequence(PictureStatus status) {
  if (status == PictureStatus::kMissing) return "Tabbo shows a message and \"BitS0.bmp\" instead";
  if (status == PictureStatus::kUnreadable) return "Tabbo shows a message and ends the menu";
  return "Tabbo shows a message and no picture";
}

// What Tabbo does, for a button whose picture is missing, when the fallback
// picture has the problem `status`.
std::string FallbackConsequence(PictureStatus status) {
  if (IsFormatProblem(status)) return "a button whose picture is missing shows two messages and no picture";
  return "a button whose picture is missing shows two messages and ends the menu";
}

// Names the problems of each line as the settings reader applies it, then
// those of the menu as a whole.
class CMenuChecker {
 public:
  CMenuChecker(CFileAccess& files, std::vector<CLineProblem>& problems) : m_files(files), m_problems(problems) {}

  void CheckLine(int lineNumber, const CSettingsLineResult& result, const CSettingsReader& reader) {
    std::string text = LineProblem(result, reader);
    if (!text.empty()) m_problems.push_back({lineNumber, text});
  }

  void CheckMenuAsAWhole(const CMenuSettings& settings) {
    for (int tab = 0; tab < kTabCount; ++tab) ReportButtonsWithoutPicture(settings, tab);
    CBmpPicture picture;
    PictureStatus status = ReadPicture(m_files, kFallbackPicture, picture);
    if (status != PictureStatus::kReady) {
      m_problems.push_back({0, Quoted(kFallbackPicture) + ", the picture shown in place of a missing one, " +
                                   PictureProblem(status) + "; " + FallbackConsequence(status)});
    }
  }

 private:
  std::string LineProblem(const CSettingsLineResult& result, const CSettingsReader& reader) {
    const CFieldList& fields = reader.Fields();
    const std::string key = Quoted(SettingsKeyText(result.key));
    const std::string number = std::to_string(result.number);
    switch (result.effect) {
      case LineEffect::kSkipped:
        if (result.key == SettingsKey::kComment || fields[0].empty()) return "";
        return "unknown key " + Quoted(fields[0]) + "; the line is ignored";
      case LineEffect::kBeforeButtonNumber:
        return key + " before any " + Quoted(SettingsKeyText(SettingsKey::kButtonNumber)) + " line; ignored";
      case LineEffect::kForIgnoredButton:
        return "";  // reported at its button number
      case LineEffect::kButtonOutOfRange:
        return "button number " + number + " is outside 0 to 49; the line and the lines of its button are ignored";
      case LineEffect::kTabOutOfRange:
        return "tab index " + number + " (the last character of " + Quoted(fields[0]) +
               ") is outside 0 to 4; the line is ignored";
      case LineEffect::kApplied:
        return AppliedLineProblem(result, reader);
    }
    return "";
  }

  std::string AppliedLineProblem(const CSettingsLineResult& result, const CSettingsReader& reader) {
    const int button = reader.CurrentButton();
    const bool shown = button >= 0 && button % kEntriesPerTab != 0;
    const std::string& value = reader.Fields()[1];
    switch (result.key) {
      case SettingsKey::kButtonNumber:
        if (shown) return "";
        return "button number " + std::to_string(result.number) + " is position 0 of tab " +
               std::to_string(result.number / kEntriesPerTab) + ", which is never shown";
      case SettingsKey::kPicture:
        return shown && !value.empty() ? ButtonPictureFinding(value) : "";
      case SettingsKey::kCommand:
        if (!shown || value.empty() || m_files.Exists(value)) return "";
        return "command file " + Quoted(value) + " is missing";
      default:
        return "";
    }
  }

  std::string ButtonPictureFinding(const std::string& path) {
    CBmpPicture picture;
    PictureStatus status = ReadPicture(m_files, path, picture);
    if (status == PictureStatus::kReady) return "";
    return "picture " + Quoted(path) + " " + PictureProblem(status) + "; " + ButtonPictureConsequence(status);
  }

  void ReportButtonsWithoutPicture(const CMenuSettings& settings, int tab) {
    std::string positions;
    for (int position = 1; position <= kButtonsPerTab; ++position) {
      if (!settings.m_entries[EntryIndex(tab, position)].m_picture.empty()) continue;
      positions += (positions.empty() ? "" : ", ") + std::to_string(position);
    }
    if (positions.empty()) return;
    m_problems.push_back({0, "tab " + std::to_string(tab) + ": the buttons at positions " + positions +
                                 " have no picture; Tabbo shows " + Quoted(messages::FileMissingText("")) +
                                 " and \"BitS0.bmp\" for each"});
  }

  CFileAccess& m_files;
  std::vector<CLineProblem>& m_problems;
};

}  // namespace

CMenuCheck CheckMenu(const std::string& settingsText, CFileAccess& files) {
  CMenuCheck check;
  CMenuChecker checker(files, check.problems);
  check.settings = ReadSettingsText(settingsText, kDefaultButtonFace,
                                    [&checker](int lineNumber, const CSettingsLineResult& result,
                                               const CSettingsReader& reader) {
                                      checker.CheckLine(lineNumber, result, reader);
                                    });
  checker.CheckMenuAsAWhole(check.settings);
  return check;
}
