/*
 * Tests CResultFile, which writes a job's result to jwc_temp.txt in the context's folder. Create
 * opens the file, Print and Write add text whose line ends become CR LF, and Close reports whether
 * the whole result reached the file. Three kinds of failure are checked: a folder in the file's
 * place, a non-finite number and a write beyond a size limit. Each leaves exactly one message in
 * the captured sink and, where the file exists, leaves it empty.
 */
#include "frame/result_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <string>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "frame/messages.h"
#include "tests/unit/frame/frame_io_fixture.h"

namespace {

TEST_F(CFrameIo, ResultLinesEndInCrLfAndReplaceAnOlderFile) {
  // The older file is longer than the new result, so the expected text shows it was replaced whole
  // and not overwritten in place.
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
  // Printing after a failed Create is allowed and adds no second message.
  file.Print("%f\n", {1.0});
  EXPECT_FALSE(file.Close());
  ASSERT_EQ(sink.m_messages.size(), 1u);
  EXPECT_EQ(sink.m_messages[0].text, std::string("jwc_temp.txt: ") + messages::kFileNotWritable);
}

TEST_F(CFrameIo, NonFiniteNumberLeavesAnEmptyResultAndOneMessage) {
  CResultFile file(context);
  ASSERT_TRUE(file.Create());
  file.Print("%f\n", {1.0});
  // One NaN among a line's values is enough. The infinity on the next line adds no further
  // message.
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
  // The limit and handler are saved before anything is changed, so the destructor restores both
  // even when setrlimit fails; IsSet tells the test whether the limit took effect.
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
  // 3 << 19 is 1572864 bytes.
  CFileSizeLimit limit(3 << 19);  // one and a half blocks
  ASSERT_TRUE(limit.IsSet());
  CResultFile file(context);
  ASSERT_TRUE(file.Create());
  const std::string line(99, 'x');
  int lines = 0;
  auto written = [&] { return std::filesystem::file_size(folder.Path() + "jwc_temp.txt"); };
  // The file stays at size 0 until CResultFile writes its first block. 20000 lines of 100 bytes
  // exceed the limit, so the bound ends the loop if no block is ever written.
  while (written() == 0 && lines < 20000) {
    file.Write(line + "\n");
    ++lines;
  }
  ASSERT_GT(written(), 0u) << "no block was written";
  // These lines push the total past the limit, so a later block fails after the first is already
  // on disk.
  for (int i = 0; i < 20000; ++i) file.Write(line + "\n");
  EXPECT_FALSE(file.Close());
  // The failed write truncates the file to nothing rather than leaving a partial result.
  EXPECT_EQ(written(), 0u);
  ASSERT_EQ(sink.m_messages.size(), 1u);
  EXPECT_EQ(sink.m_messages[0].text, std::string("jwc_temp.txt: ") + messages::kFileNotWritable);
  EXPECT_EQ(sink.m_messages[0].icon, platform::MessageIcon::kError);
#endif
}

}  // namespace
