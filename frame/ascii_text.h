// How a message quotes a value read from a file, with the size of a value
// it quotes whole. The ASCII case folding of the programs' code page 932
// text is in encoding/cp932_text.h.
#ifndef FRAME_ASCII_TEXT_H_
#define FRAME_ASCII_TEXT_H_

#include <cstddef>
#include <string_view>

#include "texts/shown_text.h"

// How much of a value a message quotes; a key, path or field of megabytes
// would otherwise bury the report.
constexpr size_t kQuotedBytes = 60;

// A value read from a code page 932 file as a message quotes it: whole, or
// for a longer text as many whole characters as fit in kQuotedBytes and its
// length ("abc... (8388608 bytes in all)"). The value goes to a terminal or a
// message box, so each control byte (below 0x20, and 0x7f: NUL, a line end,
// an escape sequence) is shown as "?"; code page 932's second bytes are never
// below 0x40, so Japanese text stays whole. The quotes are the message's.
CText QuotedValue(std::string_view cp932);

#endif  // FRAME_ASCII_TEXT_H_
