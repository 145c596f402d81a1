/*
 * Tests the text helpers used in writing SVG. CleanUtf8 turns each byte of a broken UTF-8 sequence
 * into U+FFFD, drops control characters but tab, and replaces U+FFFF. EscapeXml escapes all five
 * markup characters.
 */
#include "preview/svg_document.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CleanUtf8, BrokenSequencesAndControlCharacters) {
  struct CCase {
    std::string in;
    std::string out;
  } cases[] = {
      {"abc", "abc"},
      {"\xe5\xb7\xbe", "\xe5\xb7\xbe"},  // 巾
      {"a\x82"
       "b",
       "a\xef\xbf\xbd"
       "b"},                                                     // lone lead byte
      {"\xe5\xb7", "\xef\xbf\xbd\xef\xbf\xbd"},                  // cut short
      {"\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},                  // overlong
      {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},  // a surrogate
      {"\xf5\x80\x80\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
      {"a\x01\x1b\tb\n", "a\tb"},
      {"\xef\xbf\xbf", "\xef\xbf\xbd"},  // U+FFFF is no XML character
  };
  // The newline is dropped along with the other controls; only the tab survives.
  for (const CCase& c : cases) EXPECT_EQ(CleanUtf8(c.in), c.out);
}

TEST(EscapeXml, EveryMarkupCharacter) {
  EXPECT_EQ(EscapeXml("<a & 'b' \"c\">"), "&lt;a &amp; &apos;b&apos; &quot;c&quot;&gt;");
}

}  // namespace
