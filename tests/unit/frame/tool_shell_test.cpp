/*
 * Checks which argument lists let a job run, and what RunDocumentJob leaves in "jwc_temp.txt" when
 * a job writes nothing or the result cannot be written. The file tests run through the CFrameIo
 * fixture, whose folder, context and capturing sink each test shares.
 */
#include "frame/tool_shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "frame/document.h"
#include "frame/messages.h"
#include "frame/result_file.h"
#include "tests/unit/frame/frame_io_fixture.h"

namespace {

TEST(JobRuns, OnlyOptionsThatAreNoFrameworkSwitches) {
  // Switches match whole, so "/Automations" runs; "/P" and "/DDE" run while their lower-case forms
  // do not; any argument that does not begin with "/" or "-", the empty one included, stops the
  // job.
  const std::pair<std::vector<std::string>, bool> cases[] = {
      {{}, true},
      {{"/30", "/5"}, true},
      {{"-x", "/3..3..2"}, true},
      {{"abc"}, false},
      {{"/30", "abc"}, false},
      {{""}, false},
      {{"/p"}, false},
      {{"/P"}, true},
      {{"-pt"}, false},
      {{"/dde"}, false},
      {{"/DDE"}, true},
      {{"/unregister"}, false},
      {{"-UNREGSERVER"}, false},
      {{"/embedding"}, false},
      {{"/Automation"}, false},
      {{"/Automations"}, true},
      {{"/"}, true},
  };
  for (const auto& [arguments, expected] : cases) {
    std::string shown;
    // Each argument is shown in brackets, so a failing case with an empty argument shows as "[]".
    for (const std::string& a : arguments) shown += "[" + a + "]";
    EXPECT_EQ(JobRuns(arguments), expected) << shown;
  }
}

// A job standing for each tool's: it stops before its writing stage, or
// writes one line.
class CStageJob : public CDocument {
 public:
  enum class End { kStopBeforeWriting, kWriteOneLine };
  CStageJob(CToolContext& context, End end) : CDocument(context), m_end(end) {}
  // Writes "hd\n" only in the writing mode; Close is called even when Create fails, which the
  // single report below depends on.
  void OnNewDocument() override {
    if (m_end == End::kStopBeforeWriting) return;
    CResultFile file(Context());
    if (file.Create()) file.Write("hd\n");
    file.Close();
  }

 private:
  End m_end;
};

TEST_F(CFrameIo, JobThatStopsBeforeWritingEmptiesAnEarlierResult) {
  folder.WriteFile("jwc_temp.txt", "earlier result\r\n");
  CStageJob stopped(context, CStageJob::End::kStopBeforeWriting);
  RunDocumentJob(stopped, context);
  EXPECT_TRUE(folder.Exists("jwc_temp.txt"));
  // The earlier result is kept as a file but emptied, and emptying it reports nothing.
  EXPECT_EQ(folder.ReadFile("jwc_temp.txt"), "");
  EXPECT_TRUE(sink.m_messages.empty());

  CStageJob written(context, CStageJob::End::kWriteOneLine);
  RunDocumentJob(written, context);
  // The "\n" written by the job reads back as "\r\n".
  EXPECT_EQ(folder.ReadFile("jwc_temp.txt"), "hd\r\n");
}

TEST_F(CFrameIo, ResultThatCannotBeEmptiedIsReportedOnce) {
  // A folder with the result's name makes the file impossible to empty or write.
  std::filesystem::create_directory(folder.Path() + "jwc_temp.txt");
  const std::string expected = std::string("jwc_temp.txt: ") + messages::kFileNotWritable;
  CStageJob stopped(context, CStageJob::End::kStopBeforeWriting);
  RunDocumentJob(stopped, context);
  ASSERT_EQ(sink.m_messages.size(), 1u);
  EXPECT_EQ(sink.m_messages[0].text, expected);

  // The writer's own failure is not reported a second time.
  CCapturingSink writerSink;
  // A fresh sink keeps this run's message count apart from the first run's.
  CToolContext writerContext{{"tool"}, folder.Path(), writerSink};
  CStageJob failing(writerContext, CStageJob::End::kWriteOneLine);
  RunDocumentJob(failing, writerContext);
  ASSERT_EQ(writerSink.m_messages.size(), 1u);
  EXPECT_EQ(writerSink.m_messages[0].text, expected);
}

}  // namespace
