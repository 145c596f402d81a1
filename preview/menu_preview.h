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

// Reads the settings file's bytes with the menu's own reader, and lists its
// problems with the menu's own checker (tabbo/menu_check.h), in UTF-8.
// Pictures and command files are looked up through `files` (relative paths
// from the folder the menu runs in).
CMenuCheck CheckMenuText(const std::string& bytes, CFileAccess& files);

// The menu as one SVG sheet, UTF-8: the title, then the five tabs side by
// side, each as the menu shows it with that tab chosen (tab labels, nine
// buttons with their colours, captions, edges and pictures, as the menu's
// own description places them for the usual dialog font), then the problems.
std::string RenderMenuSvg(const CMenuCheck& check, const std::string& fileName, CFileAccess& files);

#endif  // PREVIEW_MENU_PREVIEW_H_
