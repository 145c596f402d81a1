/*
 * Renders the menu settings as one SVG sheet. RenderMenuSvg takes the layout from DescribeMenu and
 * draws one panel per tab side by side. Each panel comes from TabPanel, which draws the tab labels
 * and hands each button of the chosen tab to ButtonFace, and the checker's problems follow below
 * the panels. Every helper returns SVG text that is appended in drawing order, so later elements
 * paint over earlier ones. Pictures come from a map built beforehand by LoadButtonPictures over
 * ShownPicturePaths.
 */
#include "preview/menu_preview.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "encoding/cp932_text.h"
#include "preview/svg_document.h"
#include "tabbo/menu_geometry.h"
#include "tabbo/menu_view.h"
#include "texts/shown_text.h"

namespace {

constexpr int kSheetMargin = 20;
constexpr int kPanelGap = 24;
constexpr int kPanelTitleHeight = 26;
constexpr int kTabLabelHeight = 18;
constexpr int kProblemLineHeight = 18;

}  // namespace

namespace {

std::string ColorText(RgbColor color) {
  // Eight bytes hold '#', six hex digits and the terminator.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
  return text;
}

std::string Rect(int x, int y, int w, int h, RgbColor fill) {
  return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(w) +
         "\" height=\"" + std::to_string(h) + "\" fill=\"" + ColorText(fill) + "\"/>\n";
}

// The band of the square face minus a copy moved by (d, d).
std::string EdgeBandRects(int side, int d, RgbColor color) {
  int n = d > 0 ? d : -d;
  // A positive offset covers the top and left strips, n wide; for side 30 and d 1, the rects are
  // (0,0,30,1) and (0,0,1,30). A negative offset covers the bottom and right strips.
  if (d > 0) return Rect(0, 0, side, n, color) + Rect(0, 0, n, side, color);
  return Rect(0, side - n, side, n, color) + Rect(side - n, 0, n, side, color);
}

// The picture stretched onto `target` as the drawing call does, one cell per
// target pixel (nearest source pixel), runs of one color merged.
std::string PictureRects(const CBmpPicture& picture, const CPixelRect& target) {
  // Only the pixels shown are read: a picture may be far larger than a face.
  const CPixelReader pixels(picture);
  const long long width = picture.m_width;
  const long long height = picture.m_height;
  // An invalid picture or an empty target gives no SVG at all.
  if (!pixels.IsValid() || target.width <= 0 || target.height <= 0) return "";
  std::string svg;
  for (int y = 0; y < target.height; ++y) {
    // Nearest source row by integer scaling, in long long so the product cannot overflow int; for
    // height 64 and target height 32, row 5 reads source row 10.
    const long long sy = static_cast<long long>(y) * height / target.height;
    int runStart = 0;
    // The loop runs to target.width inclusive so the last run is written; the || short-circuits
    // there, so at(target.width) is never read.
    for (int x = 1; x <= target.width; ++x) {
      auto at = [&](int px) { return pixels.At(static_cast<long long>(px) * width / target.width, sy); };
      if (x == target.width || at(x) != at(runStart)) {
        // One rectangle, one pixel high, per run of a single color, instead of one per pixel.
        svg += Rect(target.left + runStart, target.top + y, x - runStart, 1, at(runStart));
        runStart = x;
      }
    }
  }
  return svg;
}

// One button's normal face at its place in the tab: fill, caption, edges,
// then the picture over them.
std::string ButtonFace(const CMenuButtonView& button, int fontHeight, const CButtonPictures& pictures) {
  const CPixelRect& r = button.rect;
  // The fill comes first so that the caption, edges and picture paint over it.
  std::string svg = Rect(r.left, r.top, r.width, r.height, button.buttonColor);
  // The menu aligns the caption's bottom at its point; the baseline lies
  // about a descent above it.
  svg += SvgText(button.captionPosition.x, button.captionPosition.y - 2, Utf8FromCp932(button.caption),
                 " text-anchor=\"middle\" font-size=\"" + std::to_string(-fontHeight) +
                     "\" font-weight=\"500\" font-family=\"'MS Mincho', IPAMincho, 'IPAexMincho', serif\" fill=\"" +
                     ColorText(button.textColor) + "\"");
  // Edge bands are drawn in the button's own coordinates, with its width as the side of the
  // square.
  svg += "<g transform=\"translate(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")\">\n";
  for (const CEdgeBand& band : kEdgeBands) svg += EdgeBandRects(r.width, band.offset, DefaultEdgeColor(band.raised));
  svg += "</g>\n";
  auto picture = pictures.find(button.picture);
  // A path missing from the map draws nothing, leaving the fill and caption visible.
  if (picture != pictures.end()) svg += PictureRects(picture->second, button.pictureRect);
  return svg;
}

std::string TabPanel(const CMenuView& view, int tab, const CButtonPictures& pictures) {
  const std::string edge = ColorText(DefaultEdgeColor(EdgeColor::kShadow));
  std::string svg = Rect(0, 0, view.tabWidth, view.tabHeight, kDefaultButtonFace);
  // The half-unit offsets put the one-unit stroke on pixel centers; the frame starts below the
  // label row.
  svg += "<rect x=\"0.5\" y=\"" + std::to_string(kTabLabelHeight) + ".5\" width=\"" +
         std::to_string(view.tabWidth - 1) + "\" height=\"" + std::to_string(view.tabHeight - kTabLabelHeight - 1) +
         "\" fill=\"none\" stroke=\"" + edge + "\"/>\n";
  // Labels share the tab width evenly; integer division leaves any remainder unlabeled at the
  // right.
  int labelWidth = view.tabWidth / kTabCount;
  for (int t = 0; t < kTabCount; ++t) {
    bool chosen = t == tab;
    // The chosen label starts at 0 with full height and the highlight color; the others start 2
    // lower, are 2 shorter and use the light color.
    svg += "<rect x=\"" + std::to_string(t * labelWidth) + ".5\" y=\"" + (chosen ? "0.5" : "2.5") + "\" width=\"" +
           std::to_string(labelWidth - 1) + "\" height=\"" + std::to_string(kTabLabelHeight - (chosen ? 0 : 2)) +
           "\" fill=\"" + ColorText(DefaultEdgeColor(chosen ? EdgeColor::kHighlight : EdgeColor::kLight)) +
           "\" stroke=\"" + edge + "\"/>\n";
    svg += SvgText(t * labelWidth + labelWidth / 2, kTabLabelHeight - 5, Utf8FromCp932(view.tabs[t].name),
                   " text-anchor=\"middle\" font-size=\"11\"");
  }
  // Only the chosen tab's buttons are drawn in each panel.
  for (const CMenuButtonView& button : view.tabs[tab].buttons) svg += ButtonFace(button, view.fontHeight, pictures);
  return svg;
}

// A label whose "{1}" stands for `number`.
std::string Numbered(const std::string& label, int number) {
  std::string text = label;
  const size_t at = text.find("{1}");
  // Only the first "{1}" is replaced; a label without one is returned unchanged.
  if (at != std::string::npos) text.replace(at, 3, std::to_string(number));
  return text;
}

}  // namespace

std::vector<std::string> ShownPicturePaths(const CMenuSettings& settings) {
  std::vector<std::string> paths;
  for (const CMenuTabView& tab : DescribeMenu(settings).tabs) {
    for (const CMenuButtonView& button : tab.buttons) {
      // The linear search removes duplicates while keeping the order in which paths are first
      // seen.
      if (std::find(paths.begin(), paths.end(), button.picture) == paths.end()) paths.push_back(button.picture);
    }
  }
  return paths;
}

CButtonPictures LoadButtonPictures(const CMenuSettings& settings, CFileAccess& files,
                                   const std::string& settingsFolder) {
  CButtonPictures pictures;
  for (const std::string& path : ShownPicturePaths(settings)) {
    CBmpPicture picture;
    // A picture not reported as kReady is left out of the map, so its buttons show no picture.
    if (LoadButtonPicture(files, path, settingsFolder, picture).status == PictureStatus::kReady) {
      pictures.emplace(path, picture);
    }
  }
  return pictures;
}

std::string RenderMenuSvg(const CMenuCheck& check, const std::string& fileName, const CButtonPictures& pictures,
                          const CMenuSheetWords& words) {
  const CMenuView view = DescribeMenu(check.settings);
  // The extra 30 units leave room for the sheet's title above the panel titles.
  const int panelsTop = kSheetMargin + 30;
  const int panelWidth = view.tabWidth + kPanelGap;
  // Panels with gaps only between them; for five tabs of width 200, this is 40 + 5 * 224 - 24 =
  // 1136.
  const int width = 2 * kSheetMargin + kTabCount * panelWidth - kPanelGap;
  int y = panelsTop + kPanelTitleHeight + view.tabHeight + 10;
  std::string problems;
  for (const CLineProblem& p : check.problems) {
    // y advances before each line is drawn, so the first problem sits one line height below the
    // panels' bottom margin.
    y += kProblemLineHeight;
    // A line number of zero or less gives no location prefix.
    std::string where = p.lineNumber > 0 ? Numbered(words.line, p.lineNumber) + ": " : "";
    problems += SvgProblemLine(kSheetMargin, y, where + p.what.In(words.language));
  }
  // The height is known only after the problems are laid out, so the sheet fits all of them.
  const int height = y + kSheetMargin;

  std::string svg = SvgDocumentStart(width, height);
  std::string title = Utf8FromCp932(view.title);
  // ": " and the title are added only when the title is not empty.
  svg += SvgText(kSheetMargin, kSheetMargin + 12, fileName + (title.empty() ? "" : ": " + title),
                 " font-size=\"16\" font-weight=\"bold\"");
  for (int tab = 0; tab < kTabCount; ++tab) {
    int left = kSheetMargin + tab * panelWidth;
    // Tab labels are numbered by their index, starting at 0.
    svg += SvgText(left, panelsTop + 14, Numbered(words.tab, tab), " font-size=\"13\" fill=\"#555\"");
    svg += "<g transform=\"translate(" + std::to_string(left) + "," + std::to_string(panelsTop + kPanelTitleHeight) +
           ")\">\n" + TabPanel(view, tab, pictures) + "</g>\n";
  }
  // The problem lines, built before the document start, go after the panels.
  svg += problems;
  svg += SvgDocumentEnd();
  return svg;
}
