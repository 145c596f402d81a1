#include "frame/ascii_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/english_text.h"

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
