#include "frame/file_access.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/platform.h"

bool IsAbsolutePath(const std::string& path) {
  if (path.empty()) return false;
  if (path[0] == '/' || path[0] == '\\') return true;
  return path.size() >= 2 && path[1] == ':';
}

std::string CStdFileAccess::Resolve(const std::string& path) const {
  return IsAbsolutePath(path) ? path : m_folder + path;
}

bool CStdFileAccess::Exists(const std::string& path) {
  if (path.empty()) return false;  // the folder itself is no file of the menu
  std::error_code error;
  return std::filesystem::exists(platform::PathFromCp932(Resolve(path)), error);
}

bool CStdFileAccess::FileSize(const std::string& path, std::uint64_t& size) {
  if (path.empty()) return false;
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(platform::PathFromCp932(Resolve(path)), error);
  if (error) return false;  // also a folder: it has no file size
  size = length;
  return true;
}

bool CStdFileAccess::ReadAll(const std::string& path, std::string& bytes) {
  bytes.clear();
  if (path.empty()) return false;
  return ReadAllAt(platform::PathFromCp932(Resolve(path)), bytes);
}

bool CStdFileAccess::ReadAllAt(const std::filesystem::path& native, std::string& bytes) {
  bytes.clear();
  if (native.empty()) return false;
  std::error_code error;
  // A folder opens on some systems, and reading it then fails by an
  // exception of the stream buffer.
  if (std::filesystem::is_directory(native, error)) return false;
  const std::uintmax_t size = std::filesystem::file_size(native, error);
  if (!error && size > kMaxFileBytes) return false;
  std::ifstream file(native, std::ios::binary);
  if (!file.is_open()) return false;
  char buffer[64 * 1024];
  // read() turns a failure of the stream buffer into the bad state.
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
    bytes.append(buffer, static_cast<size_t>(file.gcount()));
    if (bytes.size() > kMaxFileBytes) {  // the file grew since it was measured
      bytes.clear();
      return false;
    }
  }
  return !file.bad();
}

namespace {

// Creates or empties the file at `native` and writes `bytes` there.
bool WriteInPlace(const std::filesystem::path& native, const std::string& bytes) {
  std::ofstream file(native, std::ios::binary | std::ios::trunc);
  if (!file.is_open()) return false;
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  return !file.fail();
}

// A name beside `native` that nothing has: "NAME.~XXXXXXXX.tmp", its
// middle drawn from the clock and a count (so that two writers, or two
// writes, do not meet), tried anew while something is there. Empty when
// every try finds something.
std::filesystem::path UnusedNameBeside(const std::filesystem::path& native) {
  static std::uint64_t writes = 0;
  const std::uint64_t start = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (int attempt = 0; attempt < 100; ++attempt) {
    // A mixing step: nearby clock readings give far apart names.
    std::uint64_t mixed = (start ^ (++writes * 0x9E3779B97F4A7C15ULL)) * 0xBF58476D1CE4E5B9ULL;
    mixed ^= mixed >> 31;
    std::string middle;
    for (int shift = 28; shift >= 0; shift -= 4) middle += "0123456789abcdef"[(mixed >> shift) & 0xF];
    std::filesystem::path candidate = native;
    candidate += ".~" + middle + ".tmp";
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(candidate, error);
    if (status.type() == std::filesystem::file_type::not_found) return candidate;
  }
  return std::filesystem::path();
}

}  // namespace

// Whoever reads the file next (the host running Zep0.bat, a viewer opening a
// picture) cannot tell that this write failed or was stopped, so an earlier
// content must never pass for the new one, nor may a part of the new one:
// the earlier file is emptied first, the bytes go to a file of a name
// nothing has beside it (never a user's file), and that file is renamed into
// its place only when it is whole, or removed. A failed write or a program
// stopped midway leaves the file empty, never an earlier content, never half
// of this one.
bool CStdFileAccess::WriteAll(const std::string& path, const std::string& bytes) {
  if (path.empty()) return false;
  namespace fs = std::filesystem;
  const fs::path native = platform::PathFromCp932(Resolve(path));
  std::error_code error;
  // A device or a pipe (/dev/stdout) cannot be replaced; it is written where it is.
  if (fs::exists(native, error) && !fs::is_regular_file(native, error)) return WriteInPlace(native, bytes);
  // A file that cannot be emptied (protected, in use) is not replaced either.
  const bool existed = fs::exists(native, error);
  if (existed && !WriteInPlace(native, "")) return false;
  const fs::path temporary = UnusedNameBeside(native);
  if (!temporary.empty()) {
    if (WriteInPlace(temporary, bytes)) {
      fs::rename(temporary, native, error);
      if (!error) return true;
    }
    fs::remove(temporary, error);
  }
  if (existed) WriteInPlace(native, "");
  return false;
}

bool CStdFileAccess::RemoveFile(const std::string& path) {
  if (path.empty()) return true;
  std::error_code error;
  const std::filesystem::path native = platform::PathFromCp932(Resolve(path));
  const std::filesystem::file_status status = std::filesystem::symlink_status(native, error);
  if (status.type() == std::filesystem::file_type::not_found) return true;
  if (status.type() == std::filesystem::file_type::directory) return true;  // no file, and not ours to remove
  return std::filesystem::remove(native, error) && !error;
}
