#include "platform/platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(Utf8FromCp932, JapaneseAndBrokenBytes) {
  EXPECT_EQ(platform::Utf8FromCp932("\x8a\x84\x95\x74\x90\xa1\x96\x40\x81\x40"), "割付寸法　");
  EXPECT_EQ(platform::Utf8FromCp932("abc"), "abc");
  EXPECT_EQ(platform::Utf8FromCp932(""), "");
  // A lead byte without its second byte, or with one that ends no character:
  // the replacement character U+FFFD, and the text goes on.
  EXPECT_EQ(platform::Utf8FromCp932("a\x82"), "a\xef\xbf\xbd");
  EXPECT_EQ(platform::Utf8FromCp932("\x82 b\x8a\x84"), "\xef\xbf\xbd b\xe5\x89\xb2");
}

// The test program itself, by whole path, however it was started.
TEST(OwnProgramPath, NamesThisProgramsFile) {
  std::filesystem::path self = platform::OwnProgramPath();
  EXPECT_TRUE(self.is_absolute()) << self;
  EXPECT_TRUE(std::filesystem::is_regular_file(self)) << self;
  EXPECT_NE(self.filename().string().find("frame_tests"), std::string::npos) << self;
}

TEST(Cp932FromUtf8, JapaneseAndWhatCodePage932Lacks) {
  EXPECT_EQ(platform::Cp932FromUtf8("割付寸法　"), std::string("\x8a\x84\x95\x74\x90\xa1\x96\x40\x81\x40"));
  EXPECT_EQ(platform::Cp932FromUtf8("abc"), std::string("abc"));
  EXPECT_EQ(platform::Cp932FromUtf8(""), std::string(""));
  EXPECT_EQ(platform::Cp932FromUtf8("\xf0\x9f\x98\x80"), std::nullopt);  // an emoji
  EXPECT_EQ(platform::Cp932FromUtf8("a\xff"), std::nullopt);              // no UTF-8
}

#ifndef _WIN32
TEST(RunProgram, ArgumentsStatusAndStandardError) {
  // Each argument arrives as it is: no shell sees the command line.
  platform::CProgramRun run =
      platform::RunProgram("/bin/sh", {"-c", "printf '%s|' \"$@\" >&2; exit 3", "sh", "a b", "$HOME;*", ""}, "");
  EXPECT_TRUE(run.started);
  EXPECT_EQ(run.exitStatus, 3);
  EXPECT_EQ(run.errorText, "a b|$HOME;*||");
}

TEST(RunProgram, RunsInTheGivenFolder) {
  platform::CProgramRun run = platform::RunProgram("/bin/sh", {"-c", "pwd >&2"}, "/");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errorText, "/\n");
}

TEST(RunProgram, AProgramThatCannotStart) {
  EXPECT_FALSE(platform::RunProgram("/no/such/program", {}, "").started);
  EXPECT_FALSE(platform::RunProgram("/bin/sh", {"-c", "true"}, "/no/such/folder").started);
}
#endif

}  // namespace
