// The frame's own message texts, code page 932 bytes, and the one way a
// message about a file names it: the path, ": ", then the text.
#ifndef FRAME_MESSAGES_H_
#define FRAME_MESSAGES_H_

#include <string>

namespace messages {

// "ファイルがありません" (no such file), after the file name and ": ".
inline constexpr char kFileMissing[] =
    "\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1";

// "ファイルに書き込めません" (the file cannot be written), after the file
// name and ": ".
inline constexpr char kFileNotWritable[] =
    "\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xc9\x8f\x91\x82\xab\x8d\x9e\x82\xdf\x82\xdc\x82\xb9"
    "\x82\xf1";

// "計算できない値があります" (a value could not be computed): a result that
// would hold an infinity or no number at all.
inline constexpr char kNotComputable[] =
    "\x8c\x76\x8e\x5a\x82\xc5\x82\xab\x82\xc8\x82\xa2\x92\x6c\x82\xaa\x82\xa0\x82\xe8\x82\xdc"
    "\x82\xb7";

// `path` + ": ファイルがありません": a file that is missing or cannot be read.
inline std::string FileMissingText(const std::string& path) { return path + ": " + kFileMissing; }

// `path` + ": ファイルに書き込めません": a file that cannot be written.
inline std::string FileNotWritableText(const std::string& path) { return path + ": " + kFileNotWritable; }

}  // namespace messages

#endif  // FRAME_MESSAGES_H_
