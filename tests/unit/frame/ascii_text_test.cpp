#include "frame/ascii_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/english_text.h"

// Only A to Z and a to z fold: the bytes of a Japanese character and of
// Latin-1 letters stay as they are, whatever the C library's locale.
TEST(AsciiText, FoldsOnlyAsciiLetters) {
  EXPECT_EQ(LowerAscii("Kessra.EXE"), "kessra.exe");
  EXPECT_EQ(UpperAscii("ansi_932"), "ANSI_932");
  EXPECT_EQ(LowerAscii("\x83\x41\xc4@[`{"), "\x83\x61\xc4@[`{");
  EXPECT_EQ(UpperAscii("\xe4z"), "\xe4Z");
}

TEST(AsciiText, EqualsIgnoringCaseTakesWholeTexts) {
  const struct {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {
      {"Unregister", "unREGISTER", true}, {"", "", true},      {"Unregister", "Unregiste", false},
      {"Unregiste", "Unregister", false}, {"a[", "A{", false}, {"\xc4", "\xe4", false},
  };
  for (const auto& c : cases) EXPECT_EQ(EqualsIgnoringAsciiCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

// A quote never cuts a double-byte character in two, and says how long the
// whole value is.
TEST(AsciiText, QuotedValueIsCutAtACharacterEnd) {
  EXPECT_EQ(English(QuotedValue(std::string(kQuotedBytes, 'z'))), std::string(kQuotedBytes, 'z'));
  EXPECT_EQ(English(QuotedValue(std::string(59, 'x') + "\x88\xea" + "y")),
            std::string(59, 'x') + "... (62 bytes in all)");
  EXPECT_EQ(English(QuotedValue(std::string(58, 'x') + "\x88\xea" + "y")),
            std::string(58, 'x') + "\u4e00... (61 bytes in all)");
  EXPECT_EQ(English(QuotedValue(std::string("a\0b\x7f\r\n", 6))), "a?b???");
}
