#include "texts/shown_text.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "encoding/utf8_text.h"

namespace {

using platform::Language;

std::set<std::string> PlaceholderNames(const std::string& text) {
  static const std::regex placeholder(R"(\{([A-Z0-9_]+)\})");
  std::set<std::string> names;
  for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) names.insert((*it)[1]);
  return names;
}

bool HasJapanese(const std::string& text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

// Every text in both languages: valid UTF-8, the same placeholders (so that
// no argument is lost in one language), braces only around placeholders,
// and a Japanese text that is written in Japanese.
TEST(TextTable, EveryTextInBothLanguages) {
  for (int i = 0; i < static_cast<int>(TextId::kCount); ++i) {
    const CTextRow& row = TextRowOf(static_cast<TextId>(i));
    ASSERT_EQ(row.id, static_cast<TextId>(i));
    const std::string english = row.english;
    const std::string japanese = row.japanese;
    EXPECT_FALSE(english.empty()) << "text " << i;
    EXPECT_TRUE(IsUtf8(english) && IsUtf8(japanese)) << english;
    EXPECT_EQ(PlaceholderNames(english), PlaceholderNames(japanese)) << english << "\n" << japanese;
    for (const std::string& text : {english, japanese}) {
      EXPECT_EQ(std::regex_replace(text, std::regex(R"(\{[A-Z0-9_]+\})"), "").find_first_of("{}"), std::string::npos)
          << text;
    }
    // A text of placeholders and punctuation alone reads the same in both.
    if (std::regex_search(std::regex_replace(english, std::regex(R"(\{[A-Z0-9_]+\})"), ""), std::regex("[A-Za-z]"))) {
      EXPECT_TRUE(HasJapanese(japanese)) << english << "\n" << japanese;
    } else {
      EXPECT_EQ(english, japanese);
    }
  }
}

// The arguments fill the placeholders in the order the English text names
// them, in whichever order a language writes them; an argument that is a
// text is worded in the same language; a placeholder without an argument
// stays as its bare name.
TEST(CText, WordsItsArgumentsInItsLanguage) {
  const CText skipped = Text(TextId::kDxfSkipped, "site.dxf", 2, Text(TextId::kDxfKindIn3D, "POLYLINE"));
  EXPECT_EQ(skipped.In(Language::kEnglish), "site.dxf: skipped 2 POLYLINE (3D)");
  EXPECT_EQ(skipped.In(Language::kJapanese), "site.dxf: POLYLINE（三次元） を 2 個読み飛ばしました");
  EXPECT_EQ(Text(TextId::kDxfSkipped, "site.dxf").In(Language::kEnglish), "site.dxf: skipped N KIND");
  EXPECT_EQ(InFile("a.txt", 3, Text(TextId::kTooFewNumbers)).In(Language::kJapanese), "a.txt 3 行目: 数が足りません");
  EXPECT_EQ(InFile("a.txt", 0, Text(TextId::kTooFewNumbers)).In(Language::kEnglish), "a.txt: too few numbers");
  // Text from outside is never taken for a placeholder.
  EXPECT_EQ(Text(TextId::kCannotReadDxf, "{FILE}.dxf").In(Language::kJapanese), "DXF ファイル {FILE}.dxf を読めません");
  EXPECT_EQ(CText::Verbatim("Lumo: x").In(Language::kJapanese), "Lumo: x");
}

}  // namespace
