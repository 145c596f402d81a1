// The operating-system services the programs need, behind one small interface.
// Texts are code page 932 bytes as the programs hold them; each half converts
// them for its own display only.
#ifndef PLATFORM_PLATFORM_H_
#define PLATFORM_PLATFORM_H_

#include <string>

namespace platform {

enum class MessageIcon { kError, kQuestion, kWarning };

// Shows a modal message with an OK button and waits until the user closes it.
// Windows: a real message box captioned `caption`. POSIX: one line
// "caption: text" on standard error, the text converted to UTF-8.
void ShowMessageBox(const std::string& caption, const std::string& text, MessageIcon icon);

}  // namespace platform

#endif  // PLATFORM_PLATFORM_H_
