// The launch batch file "Zep0.bat", the only thing the menu leaves behind:
// the launch form names the double-clicked button's command file in a
// "REM #h/" header line for the host; the cancel form has no such line.
// Code page 932, every line ended by CR LF, nothing after the last line end.
#ifndef TABBO_LAUNCH_BATCH_H_
#define TABBO_LAUNCH_BATCH_H_

#include <string>

#include "tabbo/file_access.h"

inline constexpr char kLaunchBatchName[] = "Zep0.bat";

// The bytes of the launch form: the command text goes into its header line
// verbatim (no quoting, no check that the file exists); an empty command
// gives the line "REM #h/" alone. 105 + 9 + command length bytes.
std::string LaunchBatchText(const std::string& command);

// The bytes of the cancel form, 105 bytes.
std::string CancelBatchText();

// Creates "Zep0.bat" in the menu's folder through `files` (an existing file is
// replaced) and writes the launch form naming `command`. Returns false when
// the file could not be created or written; the caller then shows
// FileNotWritableText(kLaunchBatchName) with the error icon and ends the menu
// as it would have.
bool WriteLaunchBatch(CFileAccess& files, const std::string& command);

// As above, with the cancel form.
bool WriteLaunchBatch(CFileAccess& files);

#endif  // TABBO_LAUNCH_BATCH_H_
