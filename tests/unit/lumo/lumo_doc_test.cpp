#include "lumo/lumo_doc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/field_list.h"
#include "lumo/lumo_messages.h"
#include "tests/support/tool_fixture.h"

namespace {

constexpr double kMarker = CFieldList::kMarker;

using CLumoJob = CJobFixture<CLumoDoc>;

TEST(LumoOptions, WidthsAndStyleFromTheOption) {
  const struct {
    std::vector<std::string> arguments;
    bool valid;
    double width1, width2;
    const char* cap;
  } cases[] = {
      {{"/3..3..2"}, true, 3, 3, "2"},
      {{"/3,3,2"}, true, 3, 3, "2"},
      {{"/1.5..2.5..1"}, true, 1.5, 2.5, "1"},
      {{"/1.5,2.5"}, true, 1.5, 2.5, ""},
      {{"/2..0"}, true, 2, 0, ""},
      {{"/2..0.0"}, false, 2, kMarker, ""},
      {{"/2..0.00"}, false, 2, kMarker, ""},
      {{"/0..2"}, true, 0, 2, ""},
      {{"/0.0..2"}, false, kMarker, 2, ""},
      {{"/5"}, false, 5, kMarker, ""},
      {{"/1...5"}, true, 1, 0.5, ""},
      {{"/-1..-2..x"}, true, -1, -2, "x"},
      {{"/1..2..2..9"}, true, 1, 2, "2"},
      {{"/1..2.. 2"}, true, 1, 2, " 2"},
      // The first character is dropped whatever it is; a leading "," is skipped.
      {{"3..3..2"}, true, 3, 2, ""},
      {{"-x", "/3..3..2"}, true, 3, 3, "2"},
      {{"/9..9", "/3..3..2", "/7..7"}, true, 3, 3, "2"},
      {{"/3..3..2", "-x"}, false, kMarker, kMarker, ""},
      {{}, false, kMarker, kMarker, ""},
      {{"/"}, false, kMarker, kMarker, ""},
  };
  for (const auto& test : cases) {
    std::string shown;
    for (const std::string& a : test.arguments) shown += "[" + a + "]";
    CLumoJob job(test.arguments, nullptr);
    EXPECT_EQ(job.Doc().ReadOptions() == StageResult::kGoOn, test.valid) << shown;
    EXPECT_EQ(job.Messages().size(), test.valid ? 0u : 1u) << shown;
    EXPECT_EQ(job.Doc().m_width1, test.width1) << shown;
    EXPECT_EQ(job.Doc().m_width2, test.width2) << shown;
    EXPECT_EQ(job.Doc().m_strCap, test.cap) << shown;
  }
}

// An invalid option reads nothing, and the earlier run's result is emptied so
// that the host does not draw it as this run's.
TEST(LumoOptions, InvalidOptionAsksReadsNothingAndEmptiesTheResult) {
  CJobRun run = RunJob<CLumoDoc>({"/2..0.0"}, "hp 0 0\nhp 10 0\n",
                                 [](const CTempFolder& folder) { folder.WriteFile("jwc_temp.txt", "older\r\n"); });
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_EQ(run.messages[0].text, lumo_messages::kBadOption);
  EXPECT_EQ(run.messages[0].icon, platform::MessageIcon::kQuestion);
  EXPECT_TRUE(run.resultExists);
  EXPECT_EQ(run.result, "");

  run = RunJob<CLumoDoc>({}, nullptr);  // no "temp.txt": not even looked for
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_EQ(run.messages[0].text, lumo_messages::kBadOption);
  EXPECT_TRUE(run.resultExists && run.result.empty());
}

// The offset vectors of a path through `points` at `width`.
std::vector<CPoint2D> OffsetsAlong(const std::vector<CPoint2D>& points, double width) {
  return CLumoDoc::OffsetVectors(CLumoDoc::SegmentDirections(points), width);
}

// The mitre at the corner of a path that runs along +x and then turns by
// `turn` degrees ends at distance w from both segments' offset lines.
TEST(LumoBand, MitreMeetsBothOffsetLines) {
  const double kDegree = 3.141592653589793 / 180.0;
  for (double turn : {0.0, 30.0, 90.0, 135.0, 170.0, -30.0, -90.0, -135.0, -170.0}) {
    for (double width : {1.0, -2.5}) {
      double t = turn * kDegree;
      std::vector<CPoint2D> offsets =
          OffsetsAlong({CPoint2D(-10, 0), CPoint2D(0, 0), CPoint2D(10 * std::cos(t), 10 * std::sin(t))}, width);
      ASSERT_EQ(offsets.size(), 3u);
      const CPoint2D& mitre = offsets[1];
      // Left normals of the two segments: (0, 1) and (-sin t, cos t).
      EXPECT_NEAR(mitre.y, width, 1e-6) << turn << " " << width;
      EXPECT_NEAR(-std::sin(t) * mitre.x + std::cos(t) * mitre.y, width, 1e-6) << turn << " " << width;
      EXPECT_NEAR(offsets[0].x, 0.0, 1e-12);
      EXPECT_EQ(offsets[0].y, width);
    }
  }
}

TEST(LumoBand, TurningStraightBackGivesALongFiniteMitre) {
  // A copy: the vector of offsets is a temporary.
  const CPoint2D mitre = OffsetsAlong({CPoint2D(0, 0), CPoint2D(10, 0), CPoint2D(0, 0)}, 1.0)[1];
  EXPECT_TRUE(std::isfinite(mitre.x));
  EXPECT_GT(std::fabs(mitre.x), 1e8);
}

TEST(LumoBand, RightVectorsAreTheSecondWidthTurnedOver) {
  CLumoJob job({}, nullptr);
  job.Doc().m_width1 = 1.0;
  job.Doc().m_width2 = 2.0;
  job.Doc().m_points = {CPoint2D(0, 0), CPoint2D(0, 10)};  // along +y: left is -x
  job.Doc().BuildBand();
  ASSERT_EQ(job.Doc().m_left.size(), 2u);
  ASSERT_EQ(job.Doc().m_right.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(job.Doc().m_left[i].x, -1.0, 1e-12);
    EXPECT_NEAR(job.Doc().m_right[i].x, 2.0, 1e-12);
  }
}

TEST(LumoBand, FewerThanTwoPointsWriteTheWidthsAlone) {
  for (const char* selection : {"", "hp 5 5\n", "hs 1 2\nhp1- 1 1\n"}) {
    for (const char* option : {"/1..2..2", "/1..2..1", "/1..2"}) {
      CJobRun run = RunJob<CLumoDoc>({option}, selection);
      EXPECT_TRUE(run.messages.empty()) << selection << option;
      EXPECT_EQ(run.result,
                "h#\x8b\xd0\x81\x40"
                "1.000000 , 2.000000\r\n")
          << selection << option;
    }
  }
}

}  // namespace
