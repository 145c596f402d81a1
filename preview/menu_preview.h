// The menu settings file as the menu shows it, and every problem in it, on
// any machine: the sheet of the preview's "menu" command, drawn from the
// settings, the checker's problems and the pictures the caller loaded.
#ifndef PREVIEW_MENU_PREVIEW_H_
#define PREVIEW_MENU_PREVIEW_H_

#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tabbo/bmp_picture.h"
#include "tabbo/menu_check.h"
#include "tabbo/menu_settings.h"

// The pictures the buttons show, by their entry's picture path; a button
// whose path is not here shows no picture.
using CButtonPictures = std::map<std::string, CBmpPicture>;

// The picture paths of the buttons the menu shows (positions 1 to 9 of
// every tab), each once; the empty path too when a shown button names none,
// as such a button shows the fallback picture.
std::vector<std::string> ShownPicturePaths(const CMenuSettings& settings);

// The pictures the menu's buttons show, read through `files` as the menu
// loads them (beside the settings file in `settingsFolder` too, as
// LoadButtonPicture; the fallback picture where a path is found nowhere);
// one that cannot be drawn is left out, as the menu leaves it out.
CButtonPictures LoadButtonPictures(const CMenuSettings& settings, CFileAccess& files,
                                   const std::string& settingsFolder = "");

// The words the sheet is labeled in: the language of the problems, and the
// labels of a tab's panel and of a problem's line, "{1}" standing for the
// number. cadpreview's sheet is in English.
struct CMenuSheetWords {
  platform::Language language = platform::Language::kEnglish;
  std::string tab = "tab {1}";
  std::string line = "line {1}";
};

// The menu as one SVG sheet, UTF-8: the title, then the five tabs side by
// side, each as the menu shows it with that tab chosen (tab labels, nine
// buttons with their colors, captions, edges and pictures, as the menu's
// own description places them for the usual dialog font), then the problems.
std::string RenderMenuSvg(const CMenuCheck& check, const std::string& fileName, const CButtonPictures& pictures,
                          const CMenuSheetWords& words = CMenuSheetWords());

#endif  // PREVIEW_MENU_PREVIEW_H_
