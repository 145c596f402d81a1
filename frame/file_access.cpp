#include "frame/file_access.h"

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

}  // namespace

// Whoever reads the file next (the host running Zep0.bat, a viewer opening a
// picture) cannot tell that this write failed or was stopped, so an earlier
// content must never pass for the new one, nor may a part of the new one:
// the earlier file is emptied first, the bytes go to a file beside it, and
// that file is renamed into its place only when it is whole. A failed write
// or a program stopped midway leaves the file empty, never an earlier
// content, never half of this one.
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
  fs::path partial = native;
  partial += ".partial";
  if (WriteInPlace(partial, bytes)) {
    fs::rename(partial, native, error);
    if (!error) return true;
  }
  fs::remove(partial, error);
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
