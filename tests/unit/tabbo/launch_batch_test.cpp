#include "tabbo/launch_batch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/tool_fixture.h"
#include "tests/unit/tabbo/tabbo_test_support.h"

namespace {

using tabbo_test::CMemoryFiles;

// "@REM 外変  フォルダ移動用　BAT"
const std::string kFirstLine =
    "\x40\x52\x45\x4d\x20\x8a\x4f\x95\xcf\x20\x20\x83\x74\x83\x48\x83\x8b\x83\x5f\x88\xda\x93\xae\x97\x70\x81\x40"
    "\x42\x41\x54";
const std::string kHead = kFirstLine + "\r\n@echo off\r\ngoto do1\r\nREM\r\nREM #jww\r\nREM #cd\r\nREM #h0\r\n";
const std::string kTail = "REM #e\r\n:do1\r\nEND\r\n";

TEST(LaunchBatch, CancelFormByteForByte) {
  EXPECT_EQ(kFirstLine.size(), 30u);
  EXPECT_EQ(CancelBatchText(), kHead + kTail);
  EXPECT_EQ(CancelBatchText().size(), 105u);
}

TEST(LaunchBatch, LaunchFormNamesTheCommandVerbatim) {
  EXPECT_EQ(LaunchBatchText("Sample.bat"), kHead + "REM #h/Sample.bat\r\n" + kTail);
  EXPECT_EQ(LaunchBatchText("Sample.bat").size(), 124u);
  EXPECT_EQ(LaunchBatchText(""), kHead + "REM #h/\r\n" + kTail);
  // No quoting, no path change: "c:\my tools\メモ.bat" as given.
  const std::string command = "c:\\my tools\\\x83\x81\x83\x82.bat";
  EXPECT_EQ(LaunchBatchText(command), kHead + "REM #h/" + command + "\r\n" + kTail);
}

TEST(LaunchBatch, WritesZep0Bat) {
  CMemoryFiles files;
  EXPECT_EQ(WriteLaunchBatch(files, "a.bat"), BatchWrite::kWritten);
  EXPECT_EQ(files.m_files["Zep0.bat"], LaunchBatchText("a.bat"));
  EXPECT_EQ(WriteLaunchBatch(files), BatchWrite::kWritten);
  EXPECT_EQ(files.m_files["Zep0.bat"], CancelBatchText());
  EXPECT_EQ(LaunchBatchProblemText(BatchWrite::kWritten), "");
}

// A Zep0.bat this run cannot write never keeps an earlier run's command for
// the host: it is removed, or left only when it names no command, or else
// the message says that the earlier content is still there.
TEST(LaunchBatch, AnEarlierCommandDoesNotOutliveAFailedWrite) {
  const std::string earlierLaunch = LaunchBatchText("old.bat");
  struct CCase {
    const char* name;
    const char* earlier;  // nullptr: no earlier file
    bool locked;          // held by another program: not even read
    bool isProtected;     // read-only: read, but neither written nor removed
    BatchWrite expected;
    const char* left;  // what Zep0.bat holds afterwards; nullptr: no file
  };
  const std::string cancel = CancelBatchText();
  const CCase cases[] = {
      {"no earlier file", nullptr, false, false, BatchWrite::kNoCommandLeft, nullptr},
      {"an earlier launch form that can be removed", earlierLaunch.c_str(), false, false, BatchWrite::kNoCommandLeft,
       nullptr},
      {"a protected cancel form", cancel.c_str(), false, true, BatchWrite::kNoCommandLeft, cancel.c_str()},
      {"a protected empty file", "", false, true, BatchWrite::kNoCommandLeft, ""},
      {"a protected launch form", earlierLaunch.c_str(), false, true, BatchWrite::kEarlierFileLeft,
       earlierLaunch.c_str()},
      {"a locked cancel form (it cannot be read)", cancel.c_str(), true, false, BatchWrite::kEarlierFileLeft,
       cancel.c_str()},
      {"a locked launch form", earlierLaunch.c_str(), true, false, BatchWrite::kEarlierFileLeft, earlierLaunch.c_str()},
  };
  for (const CCase& c : cases) {
    for (bool launch : {true, false}) {
      CMemoryFiles files;
      files.m_refuseWrites = true;
      if (c.earlier != nullptr) files.m_files["Zep0.bat"] = c.earlier;
      if (c.locked) files.m_locked.insert("Zep0.bat");
      if (c.isProtected) files.m_protected.insert("Zep0.bat");
      const BatchWrite result = launch ? WriteLaunchBatch(files, "new.bat") : WriteLaunchBatch(files);
      EXPECT_EQ(result, c.expected) << c.name << (launch ? ", launch form" : ", cancel form");
      if (c.left == nullptr) {
        EXPECT_EQ(files.m_files.count("Zep0.bat"), 0u) << c.name;
      } else {
        EXPECT_EQ(files.m_files["Zep0.bat"], c.left) << c.name;
      }
    }
  }
  // A folder of that name is no file and holds no command; it stays.
  CMemoryFiles files;
  files.m_refuseWrites = true;
  files.m_folders.insert("Zep0.bat");
  EXPECT_EQ(WriteLaunchBatch(files, "new.bat"), BatchWrite::kNoCommandLeft);
  EXPECT_EQ(files.m_folders.count("Zep0.bat"), 1u);
}

TEST(LaunchBatch, ProblemTextsSayWhetherTheEarlierFileIsLeft) {
  // "Zep0.bat: ファイルに書き込めません"
  const std::string notWritable =
      "Zep0.bat: \x83\x74\x83\x40\x83\x43\x83\x8b\x82\xc9\x8f\x91\x82\xab\x8d\x9e\x82\xdf\x82\xdc\x82\xb9\x82\xf1";
  EXPECT_EQ(LaunchBatchProblemText(BatchWrite::kNoCommandLeft), notWritable);
  // ... + "。前回の内容が残っています。"
  EXPECT_EQ(LaunchBatchProblemText(BatchWrite::kEarlierFileLeft),
            notWritable +
                "\x81\x42\x91\x4f\x89\xf1\x82\xcc\x93\xe0\x97\x65\x82\xaa\x8e\x63\x82\xc1\x82\xc4"
                "\x82\xa2\x82\xdc\x82\xb7\x81\x42");
}

TEST(LaunchBatch, RealFileHoldsOnlyTheLastWrite) {
  CTempFolder folder;
  CStdFileAccess files(folder.Path());
  ASSERT_EQ(WriteLaunchBatch(files, std::string(300, 'x')), BatchWrite::kWritten);
  ASSERT_EQ(WriteLaunchBatch(files), BatchWrite::kWritten);
  EXPECT_EQ(folder.ReadFile("Zep0.bat"), CancelBatchText());

  // A folder that does not exist: nothing can be written, and the caller
  // hears of it.
  CStdFileAccess blocked(folder.Path() + "no such folder/");
  EXPECT_EQ(WriteLaunchBatch(blocked), BatchWrite::kNoCommandLeft);
}

TEST(LaunchBatch, StdFileAccessRemovesFilesOnlyAndTellsSizes) {
  CTempFolder folder;
  CStdFileAccess files(folder.Path());
  folder.WriteFile("Zep0.bat", LaunchBatchText("old.bat"));
  std::uint64_t size = 0;
  ASSERT_TRUE(files.FileSize("Zep0.bat", size));
  EXPECT_EQ(size, LaunchBatchText("old.bat").size());
  EXPECT_TRUE(files.RemoveFile("Zep0.bat"));
  EXPECT_FALSE(folder.Exists("Zep0.bat"));
  EXPECT_FALSE(files.FileSize("Zep0.bat", size));
  EXPECT_TRUE(files.RemoveFile("Zep0.bat"));  // none there: no file is left

  std::filesystem::create_directory(folder.Path() + "sub");
  folder.WriteFile("sub/keep.txt", "x");
  EXPECT_TRUE(files.RemoveFile("sub"));  // a folder is no file, and stays
  EXPECT_TRUE(folder.Exists("sub/keep.txt"));
  EXPECT_FALSE(files.FileSize("sub", size));
}

#ifdef __linux__
TEST(LaunchBatch, AWriteThatFailsAfterTheOpenIsAFailure) {
  // /dev/full opens but takes no byte.
  EXPECT_FALSE(CStdFileAccess().WriteAll("/dev/full", CancelBatchText()));
}
#endif

}  // namespace
