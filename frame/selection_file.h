// Reading the selection file "temp.txt" that the host writes before it starts
// a tool: one record per line, CR LF or LF line ends, the last line with or
// without one.
#ifndef FRAME_SELECTION_FILE_H_
#define FRAME_SELECTION_FILE_H_

#include <cstdint>
#include <functional>
#include <string>

#include "frame/field_list.h"
#include "frame/tool_context.h"

inline constexpr char kSelectionFileName[] = "temp.txt";

// Called for each line: the line without its terminator, and `fields` holding
// the line split at " ".
using SelectionLineHandler = std::function<void(const std::string& line, const CFieldList& fields)>;

// Reads the selection file of `context`'s folder line by line into `fields`,
// calling `onLine` for each line. When the file cannot be opened or read, shows
// "temp.txt: ファイルがありません" with the error icon and returns false; lines
// handled before a read error stay handled.
bool ReadSelectionFile(CToolContext& context, CFieldList& fields, const SelectionLineHandler& onLine);

// The size in bytes of the selection file of `context`'s folder, or 0 when it
// cannot be opened or measured; lets a tool make room before it reads.
std::uint64_t SelectionFileSize(const CToolContext& context);

#endif  // FRAME_SELECTION_FILE_H_
