#include "frame/file_access.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/platform.h"
#include "tests/support/tool_fixture.h"

namespace {

TEST(StdFileAccess, ReadsFilesWholeAndFoldersNot) {
  CTempFolder folder;
  CStdFileAccess files(folder.Path());
  std::string big(200000, 'b');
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

// Tabbo opens its settings file by the path the system gave, which may name
// characters code page 932 has not.
TEST(StdFileAccess, ReadsByTheSystemsPathBeyondCodePage932) {
  CTempFolder folder;
  const std::filesystem::path native =
      platform::PathFromCp932(folder.Path()) / std::filesystem::u8path("caf\xc3\xa9.txt");
  std::ofstream(native, std::ios::binary) << "menu";

  std::string bytes;
  EXPECT_TRUE(CStdFileAccess::ReadAllAt(native, bytes));
  EXPECT_EQ(bytes, "menu");
  EXPECT_FALSE(CStdFileAccess::ReadAllAt(platform::PathFromCp932(folder.Path()), bytes));  // a folder
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
