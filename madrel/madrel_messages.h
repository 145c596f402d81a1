// Madrel's own message texts, code page 932 bytes.
#ifndef MADREL_MADREL_MESSAGES_H_
#define MADREL_MADREL_MESSAGES_H_

namespace madrel_messages {

// "分割数が多すぎます" (too many divisions).
inline constexpr char kCountTooLarge[] = "\x95\xaa\x8a\x84\x90\x94\x82\xaa\x91\xbd\x82\xb7\x82\xac\x82\xdc\x82\xb7";

}  // namespace madrel_messages

#endif  // MADREL_MADREL_MESSAGES_H_
