#include "madrel/madrel_doc.h"

#include <gtest/gtest.h>

#include "frame/messages.h"
#include "madrel/madrel_messages.h"
#include "tests/support/tool_fixture.h"

namespace {

const char kTriangle[] = "hp1- 0 0\r\nhp2 10 0\r\nhp3 5 10\r\n";

TEST(Madrel, RatioOfOneGivesEqualStepsEndingAtP3) {
  // "0.99999999999999999999" reads as exactly 1.0.
  CJobRun run = RunJob<CMadrelDoc>({"/2.99999999999999999999"}, kTriangle);
  EXPECT_TRUE(run.messages.empty());
  EXPECT_EQ(run.result, "0 0 10 0\r\n2.5 5 7.5 5\r\n5 10 5 10\r\n");
}

TEST(Madrel, MissingSelectionReportsAndWritesFromTheOrigin) {
  CJobRun run = RunJob<CMadrelDoc>({"/2"}, nullptr);
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_EQ(run.messages[0].text, std::string("temp.txt: ") + messages::kFileMissing);
  EXPECT_EQ(run.result, "0 0 0 0\r\n0 0 0 0\r\n");
}

TEST(Madrel, CountAboveTheLimitIsReportedAndNothingWritten) {
  CJobRun run = RunJob<CMadrelDoc>({"/1000001"}, kTriangle);
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_EQ(run.messages[0].text, madrel_messages::kCountTooLarge);
  EXPECT_EQ(run.messages[0].icon, platform::MessageIcon::kError);
  EXPECT_TRUE(run.resultExists && run.result.empty());

  run = RunJob<CMadrelDoc>({"/99999999999"}, kTriangle);  // clamps to the int range
  EXPECT_EQ(run.messages.size(), 1u);
  EXPECT_TRUE(run.resultExists && run.result.empty());
}

// A count that is no number reads 0, which draws nothing and says nothing
// (the end-to-end cases hold 0, a negative count and none); a ratio that is
// no number gives equal steps.
TEST(Madrel, CountOrRatioThatIsNoNumberReadsZero) {
  for (const char* option : {"/x", "/abc.5"}) {
    CJobRun run = RunJob<CMadrelDoc>({option}, kTriangle);
    EXPECT_TRUE(run.messages.empty()) << option;
    EXPECT_TRUE(run.resultExists && run.result.empty()) << option;
  }
  EXPECT_EQ(RunJob<CMadrelDoc>({"/2.x"}, kTriangle).result, RunJob<CMadrelDoc>({"/2"}, kTriangle).result);
}

TEST(Madrel, CountAtTheLimitIsDrawn) {
  CJobRun run = RunJob<CMadrelDoc>({"/1000000"}, kTriangle);
  EXPECT_TRUE(run.messages.empty());
  size_t lines = 0;
  for (char c : run.result) lines += c == '\n';
  EXPECT_EQ(lines, 1000000u);
}

TEST(Madrel, RatioThatOverflowsIsReportedNotWrittenAsInfinity) {
  // "0.5e5" is a ratio of 50000: its powers overflow.
  CJobRun run = RunJob<CMadrelDoc>({"/200.5e5"}, kTriangle);
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_EQ(run.messages[0].text, messages::kNotComputable);
  EXPECT_EQ(run.result, "");
}

}  // namespace
