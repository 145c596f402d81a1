#include "preview/menu_preview.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "frame/field_list.h"
#include "frame/number_text.h"
#include "platform/platform.h"
#include "preview/svg_picture.h"
#include "tabbo/bmp_picture.h"
#include "tabbo/menu_geometry.h"

namespace {

// The dialog font the menu is usually shown with: 9 points, 12 pixels.
constexpr int kFontHeight = -12;
constexpr int kSheetMargin = 20;
constexpr int kPanelGap = 24;
constexpr int kPanelTitleHeight = 26;
constexpr int kTabLabelHeight = 18;
constexpr int kProblemLineHeight = 18;

std::string Utf8Quoted(const std::string& cp932) { return "\"" + platform::Utf8FromCp932(cp932) + "\""; }

std::string EntryName(int entry) {
  return "button " + std::to_string(entry) + " (tab " + std::to_string(entry / kEntriesPerTab) + ", position " +
         std::to_string(entry % kEntriesPerTab) + ")";
}

const char* KeyName(SettingsKey key) {
  switch (key) {
    case SettingsKey::kPicture: return "picture (画像)";
    case SettingsKey::kCaption: return "caption (文字)";
    case SettingsKey::kCommand: return "command (起動文)";
    default: return "line";
  }
}

bool IsEntryText(SettingsKey key) {
  return key == SettingsKey::kPicture || key == SettingsKey::kCaption || key == SettingsKey::kCommand;
}

// The problem of one line, or "" when the menu uses it as written.
std::string LineProblem(const std::string& line, const SettingsLineResult& result, int currentButton) {
  CFieldList fields;
  fields.SplitFields(line, " ");
  switch (result.effect) {
    case LineEffect::kSkipped:
      if (result.key == SettingsKey::kNone && !fields[0].empty()) {
        return "unknown key " + Utf8Quoted(fields[0]) + "; the menu passes over the line";
      }
      return "";
    case LineEffect::kBeforeButtonNumber:
      return std::string("a ") + KeyName(result.key) + " line before any button number (ボタン番号); ignored";
    case LineEffect::kForIgnoredButton:
      return std::string("a ") + KeyName(result.key) + " line for a button number out of range; ignored";
    case LineEffect::kButtonOutOfRange:
      return "button number " + std::to_string(result.number) + " is outside 0 to 49; the button is ignored";
    case LineEffect::kTabOutOfRange:
      return "tab index " + std::to_string(result.number) + " is outside 0 to 4; ignored";
    case LineEffect::kApplied:
      if (IsEntryText(result.key) && currentButton >= 0 && currentButton % kEntriesPerTab == 0) {
        return EntryName(currentButton) + " is never shown: position 0 of a tab holds no button";
      }
      return "";
  }
  return "";
}

std::string PictureProblem(PictureStatus status) {
  switch (status) {
    case PictureStatus::kReady: return "";
    case PictureStatus::kMissing: return "is missing: the menu shows a message, then BitS0.bmp";
    case PictureStatus::kUnreadable: return "cannot be read: the menu shows a message and closes";
    case PictureStatus::kNotBmp: return "is no BMP file (it does not begin with \"BM\")";
    case PictureStatus::kHeaderPastEnd: return "is a BMP file cut short in its headers";
    case PictureStatus::kUnsupportedFormat: return "is a BMP of a kind the menu cannot draw";
    case PictureStatus::kSizeNotDrawable: return "is a BMP of a size the menu cannot draw";
    case PictureStatus::kColorTablePastEnd: return "is a BMP file cut short in its colour table";
    case PictureStatus::kPixelsPastEnd: return "is a BMP file cut short in its pixels";
  }
  return "";
}

// The files the shown buttons name: pictures and command files.
void CheckFiles(const std::array<int, kEntryCount>& pictureLines, const std::array<int, kEntryCount>& commandLines,
                CMenuCheck& check, CFileAccess& files) {
  for (int entry = 0; entry < kEntryCount; ++entry) {
    if (entry % kEntriesPerTab == 0) continue;  // never shown, already named
    const CButtonEntry& e = check.settings.m_entries[entry];
    if (!e.m_picture.empty()) {
      CBmpPicture picture;
      std::string problem = PictureProblem(ReadPicture(files, e.m_picture, picture));
      if (!problem.empty()) check.problems.push_back({pictureLines[entry], "picture " + Utf8Quoted(e.m_picture) + " " + problem});
    } else {
      check.problems.push_back({0, EntryName(entry) + " has no picture: the menu shows a message, then BitS0.bmp"});
    }
    if (!e.m_command.empty() && !files.Exists(e.m_command)) {
      check.problems.push_back({commandLines[entry], "command file " + Utf8Quoted(e.m_command) + " is missing"});
    }
  }
  if (!files.Exists(kFallbackPicture)) {
    check.problems.push_back({0, std::string(kFallbackPicture) +
                                     " is missing: a button whose picture is missing then closes the menu"});
  }
}

}  // namespace

CMenuCheck CheckMenuText(const std::string& bytes, CFileAccess& files) {
  CMenuCheck check;
  CSettingsReader reader;
  std::array<int, kEntryCount> pictureLines{};
  std::array<int, kEntryCount> commandLines{};
  int lineNumber = 0;
  for (const std::string& line : SplitLines(bytes)) {
    ++lineNumber;
    SettingsLineResult result = reader.ApplyLine(line);
    int current = reader.CurrentButton();
    std::string problem = LineProblem(line, result, current);
    if (!problem.empty()) check.problems.push_back({lineNumber, problem});
    if (result.effect == LineEffect::kApplied && current >= 0) {
      if (result.key == SettingsKey::kPicture) pictureLines[current] = lineNumber;
      if (result.key == SettingsKey::kCommand) commandLines[current] = lineNumber;
    }
  }
  check.settings = reader.Settings();
  CheckFiles(pictureLines, commandLines, check, files);
  std::stable_sort(check.problems.begin(), check.problems.end(),
                   [](const CLineProblem& a, const CLineProblem& b) { return a.lineNumber < b.lineNumber; });
  return check;
}

namespace {

std::string Colour(RgbColor color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
  return text;
}

std::string Rect(int x, int y, int w, int h, RgbColor fill) {
  return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(w) +
         "\" height=\"" + std::to_string(h) + "\" fill=\"" + Colour(fill) + "\"/>\n";
}

std::string Text(int x, int y, const std::string& utf8, const std::string& attributes) {
  return "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"" + attributes + ">" +
         EscapeXml(CleanUtf8(utf8)) + "</text>\n";
}

// The band of the square face minus a copy moved by (d, d).
std::string EdgeBandRects(int side, int d, RgbColor color) {
  int n = d > 0 ? d : -d;
  if (d > 0) return Rect(0, 0, side, n, color) + Rect(0, 0, n, side, color);
  return Rect(0, side - n, side, n, color) + Rect(side - n, 0, n, side, color);
}

// The picture stretched onto `target` as the drawing call does, one cell per
// target pixel (nearest source pixel), runs of one colour merged.
std::string PictureRects(const CBmpPicture& picture, const PixelRect& target) {
  std::vector<RgbColor> pixels = DecodePixels(picture);
  int width = picture.m_width;
  int height = picture.m_height < 0 ? -picture.m_height : picture.m_height;
  if (pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) || target.width <= 0 ||
      target.height <= 0) {
    return "";
  }
  std::string svg;
  for (int y = 0; y < target.height; ++y) {
    int sy = static_cast<int>(static_cast<long long>(y) * height / target.height);
    int runStart = 0;
    for (int x = 1; x <= target.width; ++x) {
      auto at = [&](int px) {
        int sx = static_cast<int>(static_cast<long long>(px) * width / target.width);
        return pixels[static_cast<size_t>(sy) * static_cast<size_t>(width) + static_cast<size_t>(sx)];
      };
      if (x == target.width || at(x) != at(runStart)) {
        svg += Rect(target.left + runStart, target.top + y, x - runStart, 1, at(runStart));
        runStart = x;
      }
    }
  }
  return svg;
}

// One button's normal face: fill, caption, edges, then the picture over them.
std::string ButtonFace(const CButtonEntry& entry, const MenuLayout& layout, CFileAccess& files) {
  int side = layout.buttonSide;
  std::string svg = Rect(0, 0, side, side, entry.m_buttonColor);
  PixelPoint caption = CaptionPosition(CaptionAnchor(PixelRect{0, 0, side, side}), kFontHeight, false);
  // The menu aligns the caption's bottom at the point; the baseline lies
  // about a descent above it.
  svg += Text(caption.x, caption.y - 2, platform::Utf8FromCp932(entry.m_caption),
              " text-anchor=\"middle\" font-size=\"12\" font-weight=\"500\" font-family=\"'MS Mincho', "
              "IPAMincho, 'IPAexMincho', serif\" fill=\"" + Colour(entry.m_textColor) + "\"");
  for (const EdgeBand& band : kEdgeBands) svg += EdgeBandRects(side, band.offset, DefaultEdgeColor(band.raised));
  CBmpPicture picture;
  PictureLoad load = LoadButtonPicture(files, entry.m_picture, picture);
  if (load.status == PictureStatus::kReady) svg += PictureRects(picture, PictureRect(side, side, false));
  return svg;
}

std::string TabPanel(const CMenuSettings& settings, int tab, const MenuLayout& layout, CFileAccess& files) {
  std::string svg = Rect(0, 0, layout.tabWidth, layout.tabHeight, MakeRgb(240, 240, 240));
  svg += "<rect x=\"0.5\" y=\"" + std::to_string(kTabLabelHeight) + ".5\" width=\"" +
         std::to_string(layout.tabWidth - 1) + "\" height=\"" + std::to_string(layout.tabHeight - kTabLabelHeight - 1) +
         "\" fill=\"none\" stroke=\"#a0a0a0\"/>\n";
  int labelWidth = layout.tabWidth / kTabCount;
  for (int t = 0; t < kTabCount; ++t) {
    bool chosen = t == tab;
    svg += "<rect x=\"" + std::to_string(t * labelWidth) + ".5\" y=\"" + (chosen ? "0.5" : "2.5") + "\" width=\"" +
           std::to_string(labelWidth - 1) + "\" height=\"" + std::to_string(kTabLabelHeight - (chosen ? 0 : 2)) +
           "\" fill=\"" + (chosen ? "#ffffff" : "#e3e3e3") + "\" stroke=\"#a0a0a0\"/>\n";
    svg += Text(t * labelWidth + labelWidth / 2, kTabLabelHeight - 5, platform::Utf8FromCp932(settings.m_tabNames[t]),
                " text-anchor=\"middle\" font-size=\"11\"");
  }
  for (int position = 1; position <= kButtonsPerTab; ++position) {
    PixelPoint origin = layout.buttonOrigins[position - 1];
    svg += "<g transform=\"translate(" + std::to_string(origin.x) + "," + std::to_string(origin.y) + ")\">\n";
    svg += ButtonFace(settings.m_entries[EntryIndex(tab, position)], layout, files);
    svg += "</g>\n";
  }
  return svg;
}

}  // namespace

std::string RenderMenuSvg(const CMenuCheck& check, const std::string& fileName, CFileAccess& files) {
  const MenuLayout layout = LayOutMenu(kFontHeight);
  const int panelsTop = kSheetMargin + 30;
  const int panelWidth = layout.tabWidth + kPanelGap;
  const int width = 2 * kSheetMargin + kTabCount * panelWidth - kPanelGap;
  int y = panelsTop + kPanelTitleHeight + layout.tabHeight + 10;
  std::string problems;
  for (const CLineProblem& p : check.problems) {
    y += kProblemLineHeight;
    std::string where = p.lineNumber > 0 ? "line " + std::to_string(p.lineNumber) + ": " : "";
    problems += Text(kSheetMargin, y, where + p.what, " font-size=\"13\" fill=\"#b00000\"");
  }
  const int height = y + kSheetMargin;

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
         std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
         "\" font-family=\"IPAGothic, 'IPAexGothic', 'Noto Sans CJK JP', sans-serif\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
  std::string title = platform::Utf8FromCp932(check.settings.m_title);
  svg += Text(kSheetMargin, kSheetMargin + 12, fileName + (title.empty() ? "" : ": " + title),
              " font-size=\"16\" font-weight=\"bold\"");
  for (int tab = 0; tab < kTabCount; ++tab) {
    int left = kSheetMargin + tab * panelWidth;
    svg += Text(left, panelsTop + 14, "tab " + std::to_string(tab), " font-size=\"13\" fill=\"#555\"");
    svg += "<g transform=\"translate(" + std::to_string(left) + "," + std::to_string(panelsTop + kPanelTitleHeight) +
           ")\">\n" + TabPanel(check.settings, tab, layout, files) + "</g>\n";
  }
  svg += problems;
  svg += "</svg>\n";
  return svg;
}
