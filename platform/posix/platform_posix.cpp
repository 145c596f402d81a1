#include "platform/platform.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "encoding/cp932_text.h"

namespace platform {
namespace {

// A file descriptor closed when its owner goes, or earlier by Close().
class CScopedDescriptor {
 public:
  CScopedDescriptor() = default;
  ~CScopedDescriptor() { Close(); }
  CScopedDescriptor(const CScopedDescriptor&) = delete;
  CScopedDescriptor& operator=(const CScopedDescriptor&) = delete;

  // Takes `fd` over. REQUIRES: it owns none yet.
  void Own(int fd) { m_fd = fd; }
  int Get() const { return m_fd; }
  void Close() {
    if (m_fd >= 0) close(m_fd);
    m_fd = -1;
  }

 private:
  int m_fd = -1;
};

// A pipe whose ends are closed on exec and when it goes; no end is open when
// the pipe could not be made.
struct CPipe {
  CPipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    read.Own(ends[0]);
    write.Own(ends[1]);
  }
  bool Open() const { return read.Get() >= 0; }

  CScopedDescriptor read;
  CScopedDescriptor write;
};

// Reads `fd` to its end.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    ssize_t count = read(fd, buffer, sizeof buffer);
    if (count > 0) {
      text.append(buffer, static_cast<size_t>(count));
    } else if (count == 0 || errno != EINTR) {
      return text;
    }
  }
}

// In the child after fork: standard input and output from and to /dev/null,
// standard error into `errorPipe`, the working folder, then the program. On
// any failure the errno goes into `execPipe` (closed on a successful exec).
[[noreturn]] void StartChild(const std::string& program, std::vector<char*>& argv, const std::string& directory,
                             int errorPipe, int execPipe) {
  int nullFd = open("/dev/null", O_RDWR | O_CLOEXEC);  // not left open in the program; its copies are
  bool ok = nullFd >= 0 && dup2(nullFd, 0) >= 0 && dup2(nullFd, 1) >= 0 && dup2(errorPipe, 2) >= 0 &&
            (directory.empty() || chdir(directory.c_str()) == 0);
  if (ok) execv(program.c_str(), argv.data());
  int error = errno;
  ssize_t written = write(execPipe, &error, sizeof error);
  (void)written;  // nothing more can be done in the child
  _exit(127);
}

}  // namespace

bool WriteStandardText(StandardStream stream, const std::string& utf8) {
  std::FILE* file = stream == StandardStream::kOutput ? stdout : stderr;
  return std::fwrite(utf8.data(), 1, utf8.size(), file) == utf8.size() && std::fflush(file) == 0;
}

Language UserLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const std::string locale(value);
    return locale.substr(0, locale.find_first_of("_.@")) == "ja" ? Language::kJapanese : Language::kEnglish;
  }
  return Language::kEnglish;
}

void PrepareFileWriting() { signal(SIGXFSZ, SIG_IGN); }

void PreferLargePages(void* data, size_t bytes) {
#ifdef MADV_HUGEPAGE
  constexpr uintptr_t kLargePage = uintptr_t{1} << 21;
  uintptr_t first = (reinterpret_cast<uintptr_t>(data) + kLargePage - 1) & ~(kLargePage - 1);
  uintptr_t last = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(kLargePage - 1);
  if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);  // a hint: failure is fine
#else
  (void)data;
  (void)bytes;
#endif
}

std::filesystem::path PathFromCp932(const std::string& cp932) { return std::filesystem::path(cp932); }

std::string Cp932FromPath(const std::filesystem::path& path) { return path.string(); }

std::string ProgramFileSuffix() { return ""; }

std::filesystem::path OwnProgramPath() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

void ShowMessageBox(const std::string& caption, const std::string& text, MessageIcon) {
  std::string line = caption + ": " + Utf8FromCp932(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

CProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& directory) {
  CProgramRun run;
  std::vector<std::string> texts;
  texts.push_back(program);
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);

  CPipe errorPipe;
  CPipe execPipe;
  if (!errorPipe.Open() || !execPipe.Open()) return run;
  pid_t child = fork();
  if (child == 0) StartChild(program, argv, directory, errorPipe.write.Get(), execPipe.write.Get());
  // The child holds the write ends now: the reads below end when it has
  // closed them.
  errorPipe.write.Close();
  execPipe.write.Close();
  if (child < 0) return run;
  // Standard error first, to its end, so a chatty program never blocks on a
  // full pipe; then whether the exec itself failed.
  run.errorText = ReadAll(errorPipe.read.Get());
  bool execFailed = !ReadAll(execPipe.read.Get()).empty();
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  run.started = !execFailed;
  if (run.started && WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
  return run;
}

}  // namespace platform
