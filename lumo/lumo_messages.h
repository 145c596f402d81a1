// Lumo's own texts, code page 932 bytes.
#ifndef LUMO_LUMO_MESSAGES_H_
#define LUMO_LUMO_MESSAGES_H_

namespace lumo_messages {

// "オプションが？" (the option?): the widths of the option are not numbers.
inline constexpr char kBadOption[] = "\x83\x49\x83\x76\x83\x56\x83\x87\x83\x93\x82\xaa\x81\x48";

// "h#巾　%f , %f\n": the message line with the two widths that ends every
// result (the blank after 巾 is the full-width one).
inline constexpr char kWidthLineFormat[] = "h#\x8b\xd0\x81\x40%f , %f\n";

}  // namespace lumo_messages

#endif  // LUMO_LUMO_MESSAGES_H_
