/*
 * Tests the point-picking document through CJobFixture, which feeds it option strings and
 * selection text. Each test calls the document's steps in order (ReadOptions, then ReadSelection,
 * then MergeRepeatedPoints or PrepareArrowhead) and checks the members they fill. RunJob instead
 * runs a whole job in a temporary folder and reports its messages and result file.
 */
#include "fendra/fendra_doc.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/point2d_printer.h"
#include "tests/support/tool_fixture.h"

namespace {

using Points = std::vector<std::pair<double, double>>;

using CFendraJob = CJobFixture<CFendraDoc>;

// Copies the kept points into plain pairs, so EXPECT_EQ can compare them with the expected lists
// and print them on failure.
Points Kept(const CFendraDoc& doc) {
  Points kept;
  for (const CPoint2D& p : doc.m_points) kept.emplace_back(p.x, p.y);
  return kept;
}

TEST(FendraMerge, KeepsPointsThatDifferFromTheLastKeptOne) {
  // The expected lists drop a point when both x and y lie within 100 of the last kept point:
  // (99,-99) and (99.5,0) go, while (100,0) and (50,100) stay because one coordinate reaches 100.
  const std::pair<const char*, Points> cases[] = {
      {"hp1- 0 0\nhp2- 0 0\nhp3- 500 0\nhp4 500 0\n", {{0, 0}, {500, 0}}},
      {"hp1- 0 0\nhp2- 99 -99\nhp3- -99.9 50\nhp4 0 99.99\n", {{0, 0}}},
      {"hp1- 0 0\nhp2- 99.5 0\n", {{0, 0}}},
      {"hp1- 0 0\nhp2- 100 0\n", {{0, 0}, {100, 0}}},
      {"hp1- 0 0\nhp2- -100 0\n", {{0, 0}, {-100, 0}}},
      {"hp1- 0 0\nhp2- 50 100\n", {{0, 0}, {50, 100}}},
      {"hp1- 0 0\nhp2- 0 150\nhp3- 0 160\nhp4 0 400\n", {{0, 0}, {0, 150}, {0, 400}}},
      // Compared with the last point kept, not the one just before.
      {"hp1- 0 0\nhp2- 60 0\nhp3- 120 0\n", {{0, 0}, {120, 0}}},
      // Only the keys that came count, in key order, whatever the line order.
      {"hp3- 1000 0\nhp1- 0 0\n", {{0, 0}, {1000, 0}}},
      {"hp4 0 1000\nhp2- 1000 0\n", {{1000, 0}, {0, 1000}}},
      {"hp3- 0 0\n", {{0, 0}}},
      {"hp2 500 0\nhp4- 500 0\nhp1 500 0\n", {}},
      {"", {}},
  };
  for (const auto& [selection, expected] : cases) {
    CFendraJob job({}, selection);
    job.Doc().ReadSelection();
    job.Doc().MergeRepeatedPoints();
    EXPECT_EQ(Kept(job.Doc()), expected) << selection;
  }
}

TEST(FendraArrowhead, WingsOpenHalfTheAngleAndHaveTheScaledLength) {
  // c = 500 cos 15° and s = 500 sin 15°, with π taken as 3.1415926535.
  const double c = 482.962913145503, s = 129.409522547646;
  const struct {
    const char* selection;
    std::vector<std::string> options;
    double x, y;
  } cases[] = {
      {"hs 100 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n", {"/30", "/5"}, c, s},
      {"hs 1 1 1 1 1 1 1 1 1 1 50 1 1 1 1 1\nlga\n", {"-30", "-10"}, c, s},
      {"hs 100 100 100 100\nlg3\n", {"/30", "/5"}, c, s},
      {"hs 100 1\nlg1\n", {"/30", "/5"}, c / 100, s / 100},
      {"", {"/30", "/5"}, c / 100, s / 100},
      {"hs 100\n", {"/0", "/5"}, 500, 0},
      {"hs 100\n", {"/30"}, 0, 0},
      {"hs 100\n", {}, 0, 0},
      {"hs 100\n", {"/abc", "/x5"}, 0, 0},
  };
  // Worked case: "/30" "/5" with hs field 0 at 100 gives a wing 5 × 100 = 500 long at 15°. "lg1"
  // picks field 1 (value 1), so the wing is 5 long, and "lga" picks field 10 (value 50) with
  // "-10", so 500 again. A missing or unreadable option leaves both wings at the origin.
  for (const auto& test : cases) {
    CFendraJob job(test.options, test.selection);
    job.Doc().ReadOptions();
    job.Doc().ReadSelection();
    job.Doc().PrepareArrowhead();
    const CPoint2D& w1 = job.Doc().m_wing1;
    const CPoint2D& w2 = job.Doc().m_wing2;
    EXPECT_NEAR(w1.x, test.x, 1e-9) << test.selection;
    EXPECT_NEAR(w1.y, test.y, 1e-9) << test.selection;
    EXPECT_EQ(w2, CPoint2D(w1.x, -w1.y)) << test.selection;
  }
}

TEST(FendraResult, NoPointGivesAnEmptyFileAndNoMessage) {
  CJobRun run = RunJob<CFendraDoc>({"/30", "/5"}, "hs 100\nhk 10\n",
                                   [](const CTempFolder& folder) { folder.WriteFile("jwc_temp.txt", "1 2 3 4\r\n"); });
  EXPECT_TRUE(run.messages.empty());
  EXPECT_TRUE(run.resultExists);
  EXPECT_EQ(run.result, "");
}

}  // namespace
