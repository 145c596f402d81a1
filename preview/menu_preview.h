// The menu settings file as the menu shows it, and every problem in it, on
// any machine: the preview's "menu" command.
#ifndef PREVIEW_MENU_PREVIEW_H_
#define PREVIEW_MENU_PREVIEW_H_

#include <string>
#include <vector>

#include "tabbo/file_access.h"
#include "tabbo/menu_check.h"

// The menu as one SVG sheet, UTF-8: the title, then the five tabs side by
// side, each as the menu shows it with that tab chosen (tab labels, nine
// buttons with their colours, captions, edges and pictures, as the menu's
// own description places them for the usual dialog font), then the problems.
std::string RenderMenuSvg(const CMenuCheck& check, const std::string& fileName, CFileAccess& files);

#endif  // PREVIEW_MENU_PREVIEW_H_
