// The English wording of the texts the preview's modules return, for tests
// that compare what they say; and a CText printed so, when an expectation on
// one fails.
#ifndef TESTS_SUPPORT_ENGLISH_TEXT_H_
#define TESTS_SUPPORT_ENGLISH_TEXT_H_

#include <optional>
#include <ostream>
#include <string>

#include "texts/shown_text.h"

inline std::string English(const CText& text) { return text.In(platform::Language::kEnglish); }
inline std::string English(const std::optional<CText>& text) { return text ? English(*text) : ""; }

inline void PrintTo(const CText& text, std::ostream* out) { *out << English(text); }

#endif  // TESTS_SUPPORT_ENGLISH_TEXT_H_
