/*
 * Reads, writes, sizes, tests and removes files through std::filesystem and file streams, passing
 * every path through Resolve so that a relative one gets m_folder in front of it. The filesystem
 * calls use their error_code overloads, so a failure comes back as false rather than as an
 * exception. Reads are bounded by kMaxFileBytes.
 */
#include "tabbo/file_access.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

bool IsAbsolute(const std::string& path) {
  // An empty path is never absolute, so Resolve gives the folder alone for it.
  if (path.empty()) return false;
  if (path[0] == '/' || path[0] == '\\') return true;
  // Any character followed by a colon counts, so "C:x" is used as it stands, without the folder.
  return path.size() >= 2 && path[1] == ':';
}

}  // namespace

std::string CStdFileAccess::Resolve(const std::string& path) const {
  return IsAbsolute(path) ? path : m_folder + path;
}

bool CStdFileAccess::Exists(const std::string& path) {
  if (path.empty()) return false;  // the folder itself is no file of the menu
  std::error_code error;
  return std::filesystem::exists(Resolve(path), error);
}

bool CStdFileAccess::FileSize(const std::string& path, std::uint64_t& size) {
  if (path.empty()) return false;
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(Resolve(path), error);
  if (error) return false;  // also a folder: it has no file size
  size = length;
  return true;
}

bool CStdFileAccess::ReadAll(const std::string& path, std::string& bytes) {
  bytes.clear();
  if (path.empty()) return false;
  std::uint64_t size = 0;
  // The limit can be tested up front only when the size is known; the size of what was actually
  // read is tested again at the end, so the bound holds either way.
  if (FileSize(path, size) && size > kMaxFileBytes) return false;
  std::ifstream file(Resolve(path), std::ios::binary);
  if (!file.is_open()) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  // A folder opens on some systems but cannot be read.
  std::error_code error;
  return !file.bad() && !std::filesystem::is_directory(Resolve(path), error) && bytes.size() <= kMaxFileBytes;
}

bool CStdFileAccess::WriteAll(const std::string& path, const std::string& bytes) {
  if (path.empty()) return false;
  std::ofstream file(Resolve(path), std::ios::binary | std::ios::trunc);
  if (!file.is_open()) return false;
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  // close flushes the stream, so a short write also shows up here as failbit.
  if (!file.fail()) return true;
  // Leave no half-written file for whoever runs it next.
  std::ofstream(Resolve(path), std::ios::binary | std::ios::trunc);
  return false;
}

bool CStdFileAccess::RemoveFile(const std::string& path) {
  if (path.empty()) return true;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(Resolve(path), error);
  if (status.type() == std::filesystem::file_type::not_found) return true;
  if (status.type() == std::filesystem::file_type::directory) return true;  // no file, and not ours to remove
  return std::filesystem::remove(Resolve(path), error) && !error;
}
