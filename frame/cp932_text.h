// Code page 932 text byte by byte, for code that walks such text without
// converting it: which bytes begin a character of two bytes. The second byte
// of such a character may look like an ASCII letter or "\", so it must never
// be taken on its own.
#ifndef FRAME_CP932_TEXT_H_
#define FRAME_CP932_TEXT_H_

// True when `byte` begins a character of two bytes (0x81 to 0x9F, 0xE0 to
// 0xFC); the byte after it belongs to the same character.
inline bool IsCp932LeadByte(char byte) {
  const unsigned char b = static_cast<unsigned char>(byte);
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

#endif  // FRAME_CP932_TEXT_H_
