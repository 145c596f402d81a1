// Tabbo's own message texts, code page 932 bytes. The texts Tabbo shares with
// the tools, and the path put in front of them ("menu.txt: ファイルがありません"),
// come from frame/messages.h.
#ifndef TABBO_TABBO_MESSAGES_H_
#define TABBO_TABBO_MESSAGES_H_

#include "frame/messages.h"

namespace tabbo_messages {

// "読み込んだファイルの形式が正しくありません。" (the file read has the wrong
// format): a picture that is no usable BMP. Shown with the warning icon.
inline constexpr char kPictureFormatWrong[] =
    "\x93\xc7\x82\xdd\x8d\x9e\x82\xf1\x82\xbe\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xcc\x8c\x60"
    "\x8e\xae\x82\xaa\x90\xb3\x82\xb5\x82\xad\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1\x81\x42";

// "。前回の内容が残っています。" (the earlier content is still there).
inline constexpr char kEarlierContentLeft[] =
    "\x81\x42\x91\x4f\x89\xf1\x82\xcc\x93\xe0\x97\x65\x82\xaa\x8e\x63\x82\xc1\x82\xc4\x82\xa2\x82\xdc"
    "\x82\xb7\x81\x42";

// `path` + ": ファイルに書き込めません。前回の内容が残っています。": the
// launch batch file could neither be written nor removed (another program
// holds it, or it is protected), so the host may still run the command of an
// earlier menu. Shown with the error icon.
inline std::string EarlierBatchLeftText(const std::string& path) {
  return messages::FileNotWritableText(path) + kEarlierContentLeft;
}

}  // namespace tabbo_messages

#endif  // TABBO_TABBO_MESSAGES_H_
