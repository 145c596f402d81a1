#include "tabbo/launch_batch.h"

#include <gtest/gtest.h>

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

TEST(LaunchBatch, WritesZep0BatAndReportsAFailure) {
  CMemoryFiles files;
  EXPECT_TRUE(WriteLaunchBatch(files, "a.bat"));
  EXPECT_EQ(files.m_files["Zep0.bat"], LaunchBatchText("a.bat"));
  EXPECT_TRUE(WriteLaunchBatch(files));
  EXPECT_EQ(files.m_files["Zep0.bat"], CancelBatchText());
  files.m_refuseWrites = true;
  EXPECT_FALSE(WriteLaunchBatch(files, "a.bat"));
  EXPECT_FALSE(WriteLaunchBatch(files));
}

TEST(LaunchBatch, RealFileHoldsOnlyTheLastWrite) {
  CTempFolder folder;
  CStdFileAccess files(folder.Path());
  ASSERT_TRUE(WriteLaunchBatch(files, std::string(300, 'x')));
  ASSERT_TRUE(WriteLaunchBatch(files));
  EXPECT_EQ(folder.ReadFile("Zep0.bat"), CancelBatchText());

  // A folder that does not exist: nothing can be written, and the caller
  // hears of it.
  CStdFileAccess blocked(folder.Path() + "no such folder/");
  EXPECT_FALSE(WriteLaunchBatch(blocked));
}

#ifdef __linux__
TEST(LaunchBatch, AWriteThatFailsAfterTheOpenIsAFailure) {
  // /dev/full opens but takes no byte.
  EXPECT_FALSE(CStdFileAccess().WriteAll("/dev/full", CancelBatchText()));
}
#endif

}  // namespace
