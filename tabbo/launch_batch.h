// The launch batch file "Zep0.bat", the only thing the menu leaves behind:
// the launch form names the double-clicked button's command file in a
// "REM #h/" header line for the host; the cancel form has no such line.
// Code page 932, every line ended by CR LF, nothing after the last line end.
#ifndef TABBO_LAUNCH_BATCH_H_
#define TABBO_LAUNCH_BATCH_H_

#include <string>

#include "frame/file_access.h"

inline constexpr char kLaunchBatchName[] = "Zep0.bat";

// The bytes of the launch form: the command text goes into its header line
// verbatim (no quoting, no check that the file exists); an empty command
// gives the line "REM #h/" alone. 105 + 9 + command length bytes.
std::string LaunchBatchText(const std::string& command);

// The bytes of the cancel form, 105 bytes.
std::string CancelBatchText();

// How writing "Zep0.bat" ended. The host runs whatever command the file
// names once the menu has ended, so a file this run could not write must not
// keep the command of an earlier run.
enum class BatchWrite {
  kWritten,          // the file holds what this run meant to write
  kNoCommandLeft,    // it could not be written, and no command is left in its
                     // place: the earlier file was removed, or none was there,
                     // or what is there holds no command (empty, the cancel form)
  kEarlierFileLeft,  // it could not be written nor removed, and the earlier
                     // file, which may name a command, is still there
};

// Creates "Zep0.bat" in the menu's folder through `files` (an existing file is
// replaced) and writes the launch form naming `command`. When that fails,
// removes the earlier file, so that no earlier command outlives this run.
// The caller shows LaunchBatchProblemText(result), if any, with the error icon
// and ends the menu as it would have.
BatchWrite WriteLaunchBatch(CFileAccess& files, const std::string& command);

// As above, with the cancel form.
BatchWrite WriteLaunchBatch(CFileAccess& files);

// The message for a write that did not give the file this run meant:
// FileNotWritableText(kLaunchBatchName) for kNoCommandLeft,
// tabbo_messages::EarlierBatchLeftText(kLaunchBatchName) for kEarlierFileLeft,
// "" for kWritten.
std::string LaunchBatchProblemText(BatchWrite result);

#endif  // TABBO_LAUNCH_BATCH_H_
