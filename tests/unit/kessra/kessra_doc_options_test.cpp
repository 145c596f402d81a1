// Kessra's options: the pitch, width and radius they give, and the options
// that are rejected before the layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kessra/kessra_messages.h"
#include "tests/unit/kessra/kessra_job.h"

namespace {

const char kLength100Scale100[] =
    "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r\nlg0\r\n 0 0 100 0\r\n";

struct COptionCase {
  std::vector<std::string> options;
  KessraMode mode;
  double pitch, width, radius;
};

std::string Describe(const std::vector<std::string>& options) {
  std::string text;
  for (const std::string& option : options) text += "[" + option + "]";
  return text;
}

TEST(KessraOptions, ValuesOnAPathOfLength100WithScale100) {
  const COptionCase cases[] = {
      {{"/D4"}, KessraMode::kDivision, 25, 0, 0},
      {{"/L30"}, KessraMode::kDivision, 25, 0, 0},   // four parts
      {{"/L25"}, KessraMode::kDivision, 20, 0, 0},   // five parts: 100 / 25 + 1
      {{"/L100"}, KessraMode::kDivision, 50, 0, 0},  // the whole path's length gives two parts
      {{"/E12.5"}, KessraMode::kDivision, 12.5, 0, 0},
      {{"/D2.5"}, KessraMode::kDivision, 40, 0, 0},
      {{"/T5-2"}, KessraMode::kTicks, 500, 200, 0},
      {{"/R5-2"}, KessraMode::kBand, 500, 200, 0},
      {{"/T-5-2"}, KessraMode::kTicks, 500, 200, 0},              // "-" only separates: no negative values
      {{"/N5-300-1"}, KessraMode::kWave, 500, 100, 100},          // the wave width is not scaled, less one diameter
      {{"/N5-300-1", "xx250"}, KessraMode::kWave, 500, 50, 100},  // the second argument replaces the width
      {{"/N5-300-1", "/W250"}, KessraMode::kWave, 500, 50, 100},
      {{"/N5-300-0"}, KessraMode::kWave, 500, 300, 0},
      {{"/N5-0-1"}, KessraMode::kWave, 500, -200, 100},  // the wave width is not checked, 0 included
  };
  for (const COptionCase& c : cases) {
    CKessraJob fixture(c.options, kLength100Scale100);
    CKessraDoc& doc = fixture.Doc();
    EXPECT_EQ(ReadChainAndLayOut(doc), StageResult::kGoOn) << Describe(c.options);
    EXPECT_TRUE(fixture.Messages().empty()) << Describe(c.options);
    EXPECT_EQ(doc.m_mode, c.mode) << Describe(c.options);
    EXPECT_EQ(doc.m_pitch, c.pitch) << Describe(c.options);
    EXPECT_EQ(doc.m_width, c.width) << Describe(c.options);
    EXPECT_EQ(doc.m_radius, c.radius) << Describe(c.options);
  }
}

// The writers compute the values in the option's units for the comment
// line; the model keeps them in drawing units.
TEST(KessraOptions, WritingLeavesTheValuesInDrawingUnits) {
  const COptionCase cases[] = {
      {{"/T5-2"}, KessraMode::kTicks, 500, 200, 0},
      {{"/R5-2"}, KessraMode::kBand, 500, 200, 0},
      {{"/N5-300-1"}, KessraMode::kWave, 500, 100, 100},
  };
  for (const COptionCase& c : cases) {
    CKessraJob job(c.options, kLength100Scale100);
    job.RunWholeJob();
    EXPECT_TRUE(job.ResultExists()) << Describe(c.options);
    EXPECT_EQ(job.Doc().m_pitch, c.pitch) << Describe(c.options);
    EXPECT_EQ(job.Doc().m_width, c.width) << Describe(c.options);
    EXPECT_EQ(job.Doc().m_radius, c.radius) << Describe(c.options);
  }
}

TEST(KessraOptions, DivisionCountGivesAFractionalPitch) {
  CKessraJob fixture({"/D3"}, " 0 0 10 0\r\n");
  ASSERT_EQ(ReadChainAndLayOut(fixture.Doc()), StageResult::kGoOn);
  EXPECT_EQ(fixture.Doc().m_pitch, 10.0 / 3.0);
  EXPECT_EQ(fixture.Doc().m_marks.size(), 4u);
}

TEST(KessraOptions, ScaleOneKeepsTheGivenValues) {
  CKessraJob fixture({"/T5-2"}, " 0 0 100 0\r\n");
  ASSERT_EQ(ReadChainAndLayOut(fixture.Doc()), StageResult::kGoOn);
  EXPECT_EQ(fixture.Doc().m_pitch, 5.0);
  EXPECT_EQ(fixture.Doc().m_width, 2.0);
}

TEST(KessraOptions, CurrentLayerGroupChoosesTheScale) {
  CKessraJob fixture({"/T5-2"}, "hs 1 1 50 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nlg2\r\n 0 0 100 0\r\n");
  ASSERT_EQ(ReadChainAndLayOut(fixture.Doc()), StageResult::kGoOn);
  EXPECT_EQ(fixture.Doc().m_pitch, 250.0);
  EXPECT_EQ(fixture.Doc().m_width, 100.0);
}

// Each of these shows "分割条件が　？" once, stops the job and writes nothing.
TEST(KessraOptions, BadOptionsStopTheJobBeforeTheLayout) {
  const char* scale0 = "hs 0 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n 0 0 100 0\r\n";
  const char* scaleMinus1 = "hs -1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n 0 0 100 0\r\n";
  const char* length100 = " 0 0 100 0\r\n";
  const char* lengthZero = "hp1- 5 5\r\nhp2- 5 5\r\n";
  struct CBadCase {
    std::vector<std::string> options;
    const char* selection;
  };
  const CBadCase cases[] = {
      {{}, length100},                    // no option
      {{"/D"}, length100},                // shorter than three characters
      {{"/D0"}, length100},               // zero count
      {{"/Dx"}, length100},               // no number reads as 0
      {{"/D-4"}, length100},              // negative count
      {{"/L0"}, length100},               // zero length
      {{"/L-5"}, length100},              // negative length
      {{"/E0"}, length100},               // zero pitch
      {{"/E-3"}, length100},              // negative pitch
      {{"/E1e999"}, length100},           // infinite pitch
      {{"/D1e-320"}, length100},          // pitch 100 / 1e-320 is infinite
      {{"/T5-0"}, length100},             // zero width
      {{"/T5"}, length100},               // no width
      {{"/T0-2"}, length100},             // zero pitch
      {{"/R0-2"}, length100},             //
      {{"/T5-2"}, scale0},                // a scale of 0 makes the pitch 0
      {{"/R5-2"}, scaleMinus1},           // a negative scale makes it negative
      {{"/N0-300-1"}, length100},         // wave pitch 0
      {{"/N5-300-1"}, scaleMinus1},       // negative wave pitch
      {{"/N5-300-1", "xx0"}, length100},  // zero wave width in the second argument
      {{"/N5-300-1", "xx"}, length100},   // no number there either
      {{"/d4"}, length100},               // no mode: the letters are upper case
      {{"/x5"}, length100},               //
      {{"-D4"}, length100},               //
      {{"/D4"}, lengthZero},              // a path of length 0 has the pitch 0
      {{"/L5"}, lengthZero},              //
  };
  for (const CBadCase& c : cases) {
    CJobRun run = RunJob<CKessraDoc>(c.options, c.selection);
    ASSERT_EQ(run.messages.size(), 1u) << Describe(c.options);
    EXPECT_EQ(run.messages[0].text, kessra_messages::kBadCondition) << Describe(c.options);
    EXPECT_EQ(run.messages[0].icon, platform::MessageIcon::kError) << Describe(c.options);
    EXPECT_TRUE(run.resultExists && run.result.empty()) << Describe(c.options);
  }
}

// The host must not draw an earlier run's result as this one's.
TEST(KessraOptions, BadOptionEmptiesAnEarlierResult) {
  CJobRun run = RunJob<CKessraDoc>({"/D0"}, " 0 0 100 0\r\n",
                                   [](const CTempFolder& folder) { folder.WriteFile("jwc_temp.txt", "earlier\r\n"); });
  EXPECT_TRUE(run.resultExists);
  EXPECT_EQ(run.result, "");
}

// "/D" and "/L" divide an empty path into parts of length 0: only the
// comment line is written, with the pitch 0.
TEST(KessraOptions, EmptyPathDividedKeepsItsCommentLine) {
  std::string comment = kessra_messages::kDivisionComment;
  std::string expected = comment.substr(0, comment.find('%')) + "0.000000\r\n";
  for (const char* option : {"/D4", "/L30"}) {
    CJobRun run = RunJob<CKessraDoc>({option}, "hp1- 1 1\r\n");
    EXPECT_TRUE(run.messages.empty()) << option;
    EXPECT_EQ(run.result, expected) << option;
  }
}

}  // namespace
