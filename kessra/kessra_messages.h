// Kessra's own message and comment texts, code page 932 bytes.
#ifndef KESSRA_KESSRA_MESSAGES_H_
#define KESSRA_KESSRA_MESSAGES_H_

namespace kessra_messages {

// "分割条件が　？" (what division is wanted?): an option that gives no usable
// pitch, or a layout of too many points.
inline constexpr char kBadCondition[] = "\x95\xaa\x8a\x84\x8f\xf0\x8c\x8f\x82\xaa\x81\x40\x81\x48";

// "不連続線があります" (the selection is not one continuous path).
inline constexpr char kDiscontinuous[] = "\x95\x73\x98\x41\x91\xb1\x90\xfc\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb7";

// "巾が狭すぎます　！" (the wave width is too narrow for its pitch and radius).
inline constexpr char kWidthTooNarrow[] = "\x8b\xd0\x82\xaa\x8b\xb7\x82\xb7\x82\xac\x82\xdc\x82\xb7\x81\x40\x81\x49";

// "巾が狭すぎます　！！" (a diagonal between two points of the wave is too
// short for the radius).
inline constexpr char kDiagonalTooShort[] =
    "\x8b\xd0\x82\xaa\x8b\xb7\x82\xb7\x82\xac\x82\xdc\x82\xb7\x81\x40\x81\x49\x81\x49";

// "ｺｰﾅｰ処理できません　！！" (a corner of the wave cannot be joined).
inline constexpr char kCornerNotJoined[] =
    "\xba\xb0\xc5\xb0\x8f\x88\x97\x9d\x82\xc5\x82\xab\x82\xdc\x82\xb9\x82\xf1\x81\x40\x81\x49\x81\x49";

// "h#割付寸法　%f\n": the closing comment of the division modes.
inline constexpr char kDivisionComment[] = "h#\x8a\x84\x95\x74\x90\xa1\x96\x40\x81\x40%f\n";

// "h#ピッチ:%g 巾:%g\n": the closing comment of the tick and band modes.
inline constexpr char kPitchWidthComment[] = "h#\x83\x73\x83\x62\x83\x60:%g \x8b\xd0:%g\n";

// "h#ピッチ:%g 巾:%g　半径:%g\n": the closing comment of the wave mode.
inline constexpr char kWaveComment[] = "h#\x83\x73\x83\x62\x83\x60:%g \x8b\xd0:%g\x81\x40\x94\xbc\x8c\x61:%g\n";

}  // namespace kessra_messages

#endif  // KESSRA_KESSRA_MESSAGES_H_
