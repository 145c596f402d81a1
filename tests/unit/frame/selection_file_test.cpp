/*
 * Tests reading the selection file temp.txt through the CFrameIo fixture, whose ReadLines pairs
 * each line with its first field, and tests SelectionFileSize. Lines may end in CR LF or LF. A
 * missing file, or a folder in its place, gives one error message per read. The size is zero
 * whenever the file cannot be read.
 */
#include "frame/selection_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "tests/unit/frame/frame_io_fixture.h"

namespace {

TEST_F(CFrameIo, SelectionLinesEndInCrLfOrLfAndTheLastMayLackOne) {
  folder.WriteFile("temp.txt", "hp1- 1 2\r\nhs 1\n\r\n lg3\r\nlast 5");
  // "\n\r\n" yields an empty line, which still reaches the callback with an empty first field; the
  // leading space of " lg3" does not become part of that line's first field.
  EXPECT_EQ(ReadLines(), (std::vector<std::string>{"hp1- 1 2|hp1-", "hs 1|hs", "|", " lg3|lg3", "last 5|last"}));
  EXPECT_TRUE(sink.m_messages.empty());
}

TEST_F(CFrameIo, EmptySelectionGivesNoLineAndNoMessage) {
  folder.WriteFile("temp.txt", "");
  EXPECT_TRUE(ReadLines().empty());
  EXPECT_TRUE(sink.m_messages.empty());
}

TEST_F(CFrameIo, MissingOrUnreadableSelectionShowsOneMessage) {
  const std::string expected = std::string("temp.txt: ") + messages::kFileMissing;
  EXPECT_TRUE(ReadLines().empty());
  ASSERT_EQ(sink.m_messages.size(), 1u);
  EXPECT_EQ(sink.m_messages[0].text, expected);
  EXPECT_EQ(sink.m_messages[0].icon, platform::MessageIcon::kError);

  // A folder by that name fails as a missing file does, adding a second, identical message.
  std::filesystem::create_directory(folder.Path() + "temp.txt");
  ReadLines();
  ASSERT_EQ(sink.m_messages.size(), 2u);
  EXPECT_EQ(sink.m_messages[1].text, expected);
}

TEST_F(CFrameIo, SelectionSizeIsItsBytesOrZeroWhenItCannotBeRead) {
  EXPECT_EQ(SelectionFileSize(context), 0u);
  folder.WriteFile("temp.txt", "");
  EXPECT_EQ(SelectionFileSize(context), 0u);
  folder.WriteFile("temp.txt", " 0 0 1 1\r\nhp1- 1 2\r\n");
  // 20 is the 10 bytes of " 0 0 1 1\r\n" plus the 10 of "hp1- 1 2\r\n", carriage returns included.
  EXPECT_EQ(SelectionFileSize(context), 20u);
  std::filesystem::remove(folder.Path() + "temp.txt");
  std::filesystem::create_directory(folder.Path() + "temp.txt");
  EXPECT_EQ(SelectionFileSize(context), 0u);
}

}  // namespace
