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

// A file is replaced whole; when the new bytes cannot be written (here the
// file beside it that they go to first is a folder), the earlier file is
// left empty, so that nothing reads it as this write's.
TEST(StdFileAccess, WritesWholeOrLeavesTheFileEmpty) {
  CTempFolder folder;
  CStdFileAccess files(folder.Path());
  folder.WriteFile("Zep0.bat", "earlier command");
  EXPECT_TRUE(files.WriteAll("Zep0.bat", "new"));
  EXPECT_EQ(folder.ReadFile("Zep0.bat"), "new");
  EXPECT_FALSE(folder.Exists("Zep0.bat.partial"));
  EXPECT_TRUE(files.WriteAll("fresh.txt", ""));
  EXPECT_TRUE(folder.Exists("fresh.txt"));

  std::filesystem::create_directory(folder.Path() + "Zep0.bat.partial");
  EXPECT_FALSE(files.WriteAll("Zep0.bat", "newer"));
  EXPECT_TRUE(folder.Exists("Zep0.bat"));
  EXPECT_EQ(folder.ReadFile("Zep0.bat"), "");
  // Where there was no file, a failed write leaves none.
  std::filesystem::create_directory(folder.Path() + "none.txt.partial");
  EXPECT_FALSE(files.WriteAll("none.txt", "text"));
  EXPECT_FALSE(folder.Exists("none.txt"));
  EXPECT_FALSE(files.WriteAll("", "text"));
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
