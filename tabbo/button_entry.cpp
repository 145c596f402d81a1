/*
 * Two button entries are equal when both colors and all four texts match exactly.
 */
#include "tabbo/button_entry.h"

bool operator==(const CButtonEntry& a, const CButtonEntry& b) {
  // Texts compare byte for byte, as the settings file holds them.
  return a.m_textColor == b.m_textColor && a.m_buttonColor == b.m_buttonColor && a.m_caption == b.m_caption &&
         a.m_editor == b.m_editor && a.m_command == b.m_command && a.m_picture == b.m_picture;
}
