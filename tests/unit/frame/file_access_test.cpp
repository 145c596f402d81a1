#include "frame/file_access.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#ifndef _WIN32
#include <sys/resource.h>
#endif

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

// The names in `folder`, sorted: what a write leaves beside its file.
std::set<std::string> NamesIn(const CTempFolder& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// A file is replaced whole, through a name of its own beside it: a user's
// file of any name there (the fixed NAME.partial once used) is left alone,
// and nothing else is left behind.
TEST(StdFileAccess, WritesWholeThroughANameNobodyHas) {
  CTempFolder folder;
  CStdFileAccess files(folder.Path());
  folder.WriteFile("Zep0.bat", "earlier command");
  folder.WriteFile("Zep0.bat.partial", "the user's own");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(files.WriteAll("Zep0.bat", "new"));
  EXPECT_TRUE(files.WriteAll("fresh.txt", ""));
  EXPECT_EQ(folder.ReadFile("Zep0.bat"), "new");
  EXPECT_EQ(folder.ReadFile("Zep0.bat.partial"), "the user's own");
  EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"Zep0.bat", "Zep0.bat.partial", "fresh.txt"}));
  EXPECT_FALSE(files.WriteAll("", "text"));
}

#ifndef _WIN32
// A write that fails midway (here beyond the file-size limit) leaves the
// earlier file empty, so that nothing reads it as this write's, leaves no
// file where there was none, and removes what it wrote beside.
TEST(StdFileAccess, AFailedWriteLeavesTheFileEmptyAndNothingBeside) {
  CTempFolder folder;
  CStdFileAccess files(folder.Path());
  folder.WriteFile("Zep0.bat", "earlier command");
  struct rlimit limit = {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  const struct rlimit earlier = limit;
  limit.rlim_cur = 1024;
  void (*earlierHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const bool replaced = files.WriteAll("Zep0.bat", std::string(4096, 'x'));
  const bool created = files.WriteAll("none.txt", std::string(4096, 'x'));
  setrlimit(RLIMIT_FSIZE, &earlier);
  std::signal(SIGXFSZ, earlierHandler);

  EXPECT_FALSE(replaced);
  EXPECT_FALSE(created);
  EXPECT_EQ(folder.ReadFile("Zep0.bat"), "");
  EXPECT_EQ(NamesIn(folder), std::set<std::string>{"Zep0.bat"});
}
#endif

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
