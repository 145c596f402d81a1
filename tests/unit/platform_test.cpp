#include "platform/platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The test program itself, by whole path, however it was started.
TEST(OwnProgramPath, NamesThisProgramsFile) {
  std::filesystem::path self = platform::OwnProgramPath();
  EXPECT_TRUE(self.is_absolute()) << self;
  EXPECT_TRUE(std::filesystem::is_regular_file(self)) << self;
  EXPECT_NE(self.filename().string().find("frame_tests"), std::string::npos) << self;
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
