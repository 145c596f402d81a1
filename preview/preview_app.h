// The preview program: runs a tool the way the host does, or reads files the
// host or a tool wrote, and writes the picture. All file and process access
// of the program is here; the reading and drawing it calls are pure.
#ifndef PREVIEW_PREVIEW_APP_H_
#define PREVIEW_PREVIEW_APP_H_

#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"

// Exit statuses.
inline constexpr int kPreviewDone = 0;
inline constexpr int kPreviewProblem = 1;  // the tool or an input file had a problem
inline constexpr int kPreviewUsage = 2;    // the arguments make no command

// Runs the command `arguments` (after the program's own path); a tool named
// without a folder is found in `programFolder`, the folder of this program.
// The picture goes to its file or to standard output, every message as one
// line "cadpreview: ..." in `language` (a tool's own messages as the tool
// gave them) to standard error, both as platform::WriteStandardText writes
// them (UTF-8, or wide text to a Windows console). The picture's messages
// are in English whatever `language` is. Returns one of the exit statuses
// above.
int RunPreview(const std::vector<std::string>& arguments, const std::filesystem::path& programFolder,
               platform::Language language);

#endif  // PREVIEW_PREVIEW_APP_H_
