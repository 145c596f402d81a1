// One button of the menu as the settings file describes it, and the color
// values the menu works with.
#ifndef TABBO_BUTTON_ENTRY_H_
#define TABBO_BUTTON_ENTRY_H_

#include <cstdint>
#include <string>

// A color as Windows takes it: red in bits 0-7, green in bits 8-15, blue in
// bits 16-23, bits 24-31 zero.
using RgbColor = std::uint32_t;

// Each component is reduced to its low 8 bits first, as the settings file's
// color lines are read (256 gives 0, -1 gives 255).
constexpr RgbColor MakeRgb(int red, int green, int blue) {
  return static_cast<RgbColor>(red & 0xFF) | static_cast<RgbColor>(green & 0xFF) << 8 |
         static_cast<RgbColor>(blue & 0xFF) << 16;
}
constexpr int RedOf(RgbColor color) { return static_cast<int>(color & 0xFF); }
constexpr int GreenOf(RgbColor color) { return static_cast<int>(color >> 8 & 0xFF); }
constexpr int BlueOf(RgbColor color) { return static_cast<int>(color >> 16 & 0xFF); }

inline constexpr RgbColor kBlack = 0;

// The button color of an entry that no color line reached where the system
// cannot be asked (the menu checker, tests): the usual button-face color of
// Windows. The Windows program passes the system's own button-face color.
inline constexpr RgbColor kDefaultButtonFace = MakeRgb(240, 240, 240);

// The command (and caption) a button takes when its command file is found
// missing at a right click.
inline constexpr char kSampleCommand[] = "Sample.bat";

// The settings of one button. Copied whole into a button; texts are code page
// 932 bytes exactly as the settings file holds them.
class CButtonEntry {
 public:
  CButtonEntry() = default;
  CButtonEntry(RgbColor textColor, RgbColor buttonColor) : m_textColor(textColor), m_buttonColor(buttonColor) {}
  virtual ~CButtonEntry() = default;
  CButtonEntry(const CButtonEntry&) = default;
  CButtonEntry& operator=(const CButtonEntry&) = default;

  RgbColor m_textColor = kBlack;                // caption on the normal face
  RgbColor m_buttonColor = kDefaultButtonFace;  // fill of both faces
  std::string m_caption;                        // drawn on the face
  std::string m_editor;                         // program that opens m_command for editing
  std::string m_command;                        // batch file the button launches
  std::string m_picture;                        // BMP file drawn on the face
};

bool operator==(const CButtonEntry& a, const CButtonEntry& b);
inline bool operator!=(const CButtonEntry& a, const CButtonEntry& b) { return !(a == b); }

#endif  // TABBO_BUTTON_ENTRY_H_
