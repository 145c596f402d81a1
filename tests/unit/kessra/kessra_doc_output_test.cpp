// The result files of the tick and band modes where the layout has few or
// no points.
#include <gtest/gtest.h>

#include <string>

#include "kessra/kessra_messages.h"
#include "tests/unit/kessra/kessra_job.h"

namespace {

std::string Comment(const char* pitch, const char* width) {
  std::string format = kessra_messages::kPitchWidthComment;
  std::string text = format.substr(0, format.find('%')) + pitch;
  size_t second = format.find('%', format.find('%') + 1);
  size_t between = format.find('%') + 2;
  return text + format.substr(between, second - between) + width + "\r\n";
}

TEST(KessraOutput, EmptyPath) {
  // No "hd" for the ticks: the path does not begin with picked points.
  CJobRun ticks = RunJob<CKessraDoc>({"/T5-2"}, "hp1- 0 0\r\n");
  EXPECT_TRUE(ticks.messages.empty());
  EXPECT_EQ(ticks.result, Comment("5", "2"));
  CJobRun band = RunJob<CKessraDoc>({"/R5-2"}, "hp1- 0 0\r\n");
  EXPECT_EQ(band.result, "hd\r\n" + Comment("5", "2"));
}

TEST(KessraOutput, BandOfTwoPointsIsOneOpenCell) {
  CJobRun run = RunJob<CKessraDoc>({"/R4-2"}, "hp1- 0 0\r\nhp2- 6 0\r\n");
  EXPECT_EQ(run.result,
            "hd\r\n 0.000000 1.000000 4.000000 1.000000\r\n"
            " 0.000000 -1.000000 4.000000 -1.000000\r\n" +
                Comment("4", "2"));
}

TEST(KessraOutput, TicksOnAPathBeginningWithAnArcDrawNoPathLines) {
  CJobRun run = RunJob<CKessraDoc>({"/T10-2"}, "hp1- 10 0\r\nci 0 0 10 0 90 1 0\r\n");
  ASSERT_TRUE(run.messages.empty());
  // Ticks at 5 and 15 along the arc (15.7 long), then the comment.
  EXPECT_EQ(run.result.substr(0, 10), " 7.898243 ");  // the left point, inside the arc
  EXPECT_EQ(run.result.find("hd"), std::string::npos);
  size_t lines = 0;
  for (char c : run.result) lines += c == '\n';
  EXPECT_EQ(lines, 3u);
}

}  // namespace
