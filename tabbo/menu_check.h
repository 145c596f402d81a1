// The menu checker: every problem of a menu settings file, with its line
// number. Tabbo itself accepts odd lines silently and finds missing files only
// when a button is drawn or clicked; the checker tells the author beforehand.
//
// Files are looked up through a CFileAccess as Tabbo looks them up: relative
// paths from the folder Tabbo runs in (its current directory, where the host
// starts it), and a picture found nowhere there beside the settings file too
// (MenuPicturePath). A caller checking a menu for another folder passes
// CStdFileAccess(thatFolder).
#ifndef TABBO_MENU_CHECK_H_
#define TABBO_MENU_CHECK_H_

#include <string>
#include <vector>

#include "frame/file_access.h"
#include "frame/text_lines.h"
#include "tabbo/menu_settings.h"

// A settings text read once: the settings as Tabbo reads them, and its
// problems, each with its line (1 is the first; 0 for the menu as a whole:
// the fallback picture, buttons that have no picture at all, a file saved in
// UTF-8) and what is wrong, keys and file names quoted in UTF-8 as the
// settings file writes them.
struct CMenuCheck {
  CMenuSettings settings;
  std::vector<CLineProblem> problems;
};

// Reads the settings file whose bytes are `settingsText` with Tabbo's own
// reader and checks each line as the reader applies it; the problems are the
// lines' in line order, then those of the menu as a whole. A file saved in
// UTF-8 (settings_traps.h) has that one problem and no other, as every
// Japanese key of it is unknown to Tabbo. Else:
// - keys Tabbo does not know (blank lines are none), each with the key it
//   probably means when it is near one (settings_traps.h); a tab-name key
//   that Tabbo reads with its name, for want of a half-width blank;
// - button numbers outside 0 to 49 and tab indexes outside 0 to 4;
// - picture, caption and command lines before any button number;
// - button numbers 0, 10, 20, 30 and 40, whose buttons are never shown;
// - pictures of shown buttons that are missing, cannot be read, or that
//   Tabbo's picture reader rejects, and command files that are missing;
// - shown buttons without a picture (Tabbo shows a message for each);
// - a missing or unusable kFallbackPicture.
// Pictures are looked for beside the settings file in `settingsFolder`
// (SettingsFolder of its path; "" when it has none, as a menu the page
// edits, which has no folders). No problems means Tabbo, started in the
// folder of `files` on this settings file, shows no message.
CMenuCheck CheckMenu(const std::string& settingsText, CFileAccess& files, const std::string& settingsFolder = "");

#endif  // TABBO_MENU_CHECK_H_
