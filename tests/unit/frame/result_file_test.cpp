#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "frame/document.h"
#include "frame/messages.h"
#include "frame/result_file.h"
#include "frame/selection_file.h"
#include "frame/tool_shell.h"
#include "tests/support/tool_fixture.h"

namespace {

TEST(JobRuns, OnlyOptionsThatAreNoFrameworkSwitches) {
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
    for (const std::string& a : arguments) shown += "[" + a + "]";
    EXPECT_EQ(JobRuns(arguments), expected) << shown;
  }
}

struct CFrameIo : ::testing::Test {
  CTempFolder folder;
  CCapturingSink sink;
  CToolContext context{{"tool"}, folder.Path(), sink};

  std::vector<std::string> ReadLines() {
    std::vector<std::string> lines;
    CFieldList fields;
    ReadSelectionFile(context, fields, [&](const std::string& line, const CFieldList& f) {
      lines.push_back(line + "|" + f[0]);
    });
    return lines;
  }
};

TEST_F(CFrameIo, SelectionLinesEndInCrLfOrLfAndTheLastMayLackOne) {
  folder.WriteFile("temp.txt", "hp1- 1 2\r\nhs 1\n\r\n lg3\r\nlast 5");
  EXPECT_EQ(ReadLines(), (std::vector<std::string>{"hp1- 1 2|hp1-", "hs 1|hs", "|", " lg3|lg3", "last 5|last"}));
  EXPECT_TRUE(sink.m_messages.empty());
}

TEST_F(CFrameIo, EmptySelectionGivesNoLineAndNoMessage) {
  folder.WriteFile("temp.txt", "");
  EXPECT_TRUE(ReadLines().empty());
  EXPECT_TRUE(sink.m_messages.empty());
}

TEST_F(CFrameIo, MissingOrUnreadableSelectionShowsOneMessage) {
  const std::string expected = std::string("temp.txt: ") + messages::kFileMissing;
  EXPECT_TRUE(ReadLines().empty());
  ASSERT_EQ(sink.m_messages.size(), 1u);
  EXPECT_EQ(sink.m_messages[0].text, expected);
  EXPECT_EQ(sink.m_messages[0].icon, platform::MessageIcon::kError);

  std::filesystem::create_directory(folder.Path() + "temp.txt");
  ReadLines();
  ASSERT_EQ(sink.m_messages.size(), 2u);
  EXPECT_EQ(sink.m_messages[1].text, expected);
}

TEST_F(CFrameIo, SelectionSizeIsItsBytesOrZeroWhenItCannotBeRead) {
  EXPECT_EQ(SelectionFileSize(context), 0u);
  folder.WriteFile("temp.txt", "");
  EXPECT_EQ(SelectionFileSize(context), 0u);
  folder.WriteFile("temp.txt", " 0 0 1 1\r\nhp1- 1 2\r\n");
  EXPECT_EQ(SelectionFileSize(context), 20u);
  std::filesystem::remove(folder.Path() + "temp.txt");
  std::filesystem::create_directory(folder.Path() + "temp.txt");
  EXPECT_EQ(SelectionFileSize(context), 0u);
}

TEST_F(CFrameIo, ResultLinesEndInCrLfAndReplaceAnOlderFile) {
  folder.WriteFile("jwc_temp.txt", "old line 1\r\nold line 2\r\nold line 3\r\n");
  CResultFile file(context);
  ASSERT_TRUE(file.Create());
  file.Print("pt %f %f\n", {1.0, 2.0});
  file.Write("hd\n");
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(folder.ReadFile("jwc_temp.txt"), "pt 1.000000 2.000000\r\nhd\r\n");
  EXPECT_TRUE(sink.m_messages.empty());
}

TEST_F(CFrameIo, ResultFileIsCreatedEvenWhenNothingIsWritten) {
  CResultFile file(context);
  ASSERT_TRUE(file.Create());
  EXPECT_TRUE(file.Close());
  EXPECT_TRUE(folder.Exists("jwc_temp.txt"));
  EXPECT_EQ(folder.ReadFile("jwc_temp.txt"), "");
}

TEST_F(CFrameIo, UnwritableResultIsReportedWithItsName) {
  std::filesystem::create_directory(folder.Path() + "jwc_temp.txt");
  CResultFile file(context);
  EXPECT_FALSE(file.Create());
  file.Print("%f\n", {1.0});
  EXPECT_FALSE(file.Close());
  ASSERT_EQ(sink.m_messages.size(), 1u);
  EXPECT_EQ(sink.m_messages[0].text, std::string("jwc_temp.txt: ") + messages::kFileNotWritable);
}

// A job standing for each tool's: it stops before its writing stage, or
// writes one line.
class CStageJob : public CDocument {
 public:
  enum class End { kStopBeforeWriting, kWriteOneLine };
  CStageJob(CToolContext& context, End end) : CDocument(context), m_end(end) {}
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
  EXPECT_EQ(folder.ReadFile("jwc_temp.txt"), "");
  EXPECT_TRUE(sink.m_messages.empty());

  CStageJob written(context, CStageJob::End::kWriteOneLine);
  RunDocumentJob(written, context);
  EXPECT_EQ(folder.ReadFile("jwc_temp.txt"), "hd\r\n");
}

TEST_F(CFrameIo, ResultThatCannotBeEmptiedIsReportedOnce) {
  std::filesystem::create_directory(folder.Path() + "jwc_temp.txt");
  const std::string expected = std::string("jwc_temp.txt: ") + messages::kFileNotWritable;
  CStageJob stopped(context, CStageJob::End::kStopBeforeWriting);
  RunDocumentJob(stopped, context);
  ASSERT_EQ(sink.m_messages.size(), 1u);
  EXPECT_EQ(sink.m_messages[0].text, expected);

  // The writer's own failure is not reported a second time.
  CCapturingSink writerSink;
  CToolContext writerContext{{"tool"}, folder.Path(), writerSink};
  CStageJob failing(writerContext, CStageJob::End::kWriteOneLine);
  RunDocumentJob(failing, writerContext);
  ASSERT_EQ(writerSink.m_messages.size(), 1u);
  EXPECT_EQ(writerSink.m_messages[0].text, expected);
}

TEST_F(CFrameIo, NonFiniteNumberLeavesAnEmptyResultAndOneMessage) {
  CResultFile file(context);
  ASSERT_TRUE(file.Create());
  file.Print("%f\n", {1.0});
  file.Print("%f %f\n", {2.0, std::nan("")});
  file.Print("%f\n", {HUGE_VAL});
  EXPECT_FALSE(file.Close());
  EXPECT_EQ(folder.ReadFile("jwc_temp.txt"), "");
  ASSERT_EQ(sink.m_messages.size(), 1u);
  EXPECT_EQ(sink.m_messages[0].text, messages::kNotComputable);
}

TEST_F(CFrameIo, LargeResultsAreWrittenWhole) {
  CResultFile file(context);
  ASSERT_TRUE(file.Create());
  std::string expected;
  for (int i = 0; i < 200000; ++i) {
    file.Print("%f\n", {static_cast<double>(i)});
    expected += std::to_string(i) + ".000000\r\n";
  }
  EXPECT_TRUE(file.Close());
  EXPECT_TRUE(folder.ReadFile("jwc_temp.txt") == expected);  // not printed: megabytes
  EXPECT_TRUE(sink.m_messages.empty());
}

#ifndef _WIN32
// Limits the size of the files this process writes while it lives; a write
// beyond the limit then fails (EFBIG) instead of ending the process.
class CFileSizeLimit {
 public:
  explicit CFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_saved);
    m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_saved;
    limit.rlim_cur = bytes;
    m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~CFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_savedHandler);
  }
  CFileSizeLimit(const CFileSizeLimit&) = delete;
  CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

  bool IsSet() const { return m_set; }

 private:
  rlimit m_saved{};
  void (*m_savedHandler)(int) = SIG_DFL;
  bool m_set = false;
};
#endif

// The file already holds the first block when a later one cannot be written.
TEST_F(CFrameIo, WriteFailingAfterTheFirstBlockLeavesAnEmptyFileAndOneMessage) {
#ifdef _WIN32
  GTEST_SKIP() << "needs a file-size limit (POSIX)";
#else
  CFileSizeLimit limit(3 << 19);  // one and a half blocks
  ASSERT_TRUE(limit.IsSet());
  CResultFile file(context);
  ASSERT_TRUE(file.Create());
  const std::string line(99, 'x');
  int lines = 0;
  auto written = [&] { return std::filesystem::file_size(folder.Path() + "jwc_temp.txt"); };
  while (written() == 0 && lines < 20000) {
    file.Write(line + "\n");
    ++lines;
  }
  ASSERT_GT(written(), 0u) << "no block was written";
  for (int i = 0; i < 20000; ++i) file.Write(line + "\n");
  EXPECT_FALSE(file.Close());
  EXPECT_EQ(written(), 0u);
  ASSERT_EQ(sink.m_messages.size(), 1u);
  EXPECT_EQ(sink.m_messages[0].text, std::string("jwc_temp.txt: ") + messages::kFileNotWritable);
  EXPECT_EQ(sink.m_messages[0].icon, platform::MessageIcon::kError);
#endif
}

}  // namespace
