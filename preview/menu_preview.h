// The menu settings file as the menu shows it, and every problem in it, on
// any machine: the preview's "menu" command.
#ifndef PREVIEW_MENU_PREVIEW_H_
#define PREVIEW_MENU_PREVIEW_H_

#include <string>
#include <vector>

#include "preview/drawing.h"
#include "tabbo/file_access.h"
#include "tabbo/menu_settings.h"

// The settings and the file's problems: each with its line (0 for the
// menu as a whole) and what is wrong, in UTF-8.
struct CMenuCheck {
  CMenuSettings settings;
  std::vector<CLineProblem> problems;
};

// Reads the settings file's bytes with the menu's own reader and lists every
// problem the menu would meet or silently pass over: keys it does not know,
// button numbers outside 0 to 49 and tab indexes outside 0 to 4, picture,
// caption and command lines before any button number, content at the
// never-shown positions 0, 10, 20, 30, 40, shown buttons without a picture
// (the menu shows a message for each), pictures that are missing or that
// the menu's picture reader rejects, command files that are missing, and a
// missing "BitS0.bmp". Pictures and command files are looked up through
// `files` (relative paths from the folder the menu runs in).
CMenuCheck CheckMenuText(const std::string& bytes, CFileAccess& files);

// The menu as one SVG sheet, UTF-8: the title, then the five tabs side by
// side, each as the menu shows it with that tab chosen (tab labels, nine
// buttons with their colours, captions, edges and pictures, placed by the
// menu's own geometry for the usual dialog font), then the problems.
std::string RenderMenuSvg(const CMenuCheck& check, const std::string& fileName, CFileAccess& files);

#endif  // PREVIEW_MENU_PREVIEW_H_
