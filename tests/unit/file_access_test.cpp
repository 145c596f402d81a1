/*
 * Checks that CStdFileAccess, rooted at a temporary folder, reads a file's bytes whole and reports
 * folders and missing names as failures.
 */
#include "frame/file_access.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/tool_fixture.h"

namespace {

TEST(StdFileAccess, ReadsFilesWholeAndFoldersNot) {
  CTempFolder folder;
  CStdFileAccess files(folder.Path());
  std::string big(200000, 'b');
  // A NUL byte, a CRLF and 0xff make any text-mode or C-string reading show up as a mismatch.
  big[100] = '\0';
  big += "\r\n\xff";
  folder.WriteFile("big.bin", big);
  std::filesystem::create_directory(folder.Path() + "inside");

  std::string bytes;
  EXPECT_TRUE(files.ReadAll("big.bin", bytes));
  EXPECT_EQ(bytes, big);
  // A folder opens on Linux; reading it must fail, not throw.
  EXPECT_FALSE(files.ReadAll("inside", bytes));
  EXPECT_FALSE(files.ReadAll("missing.txt", bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_TRUE(files.Exists("inside"));
  EXPECT_FALSE(files.Exists(""));
}

}  // namespace
