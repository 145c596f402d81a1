/*
 * Creates a folder under the temp directory with a random suffix, trying up to 100 names, and
 * deletes it recursively on destruction; an empty m_path means none exists.
 */
#include "frame/scratch_folder.h"

#include <random>
#include <system_error>

namespace fs = std::filesystem;

CScratchFolder::CScratchFolder(const std::string& prefix) {
  std::error_code error;
  fs::path base = fs::temp_directory_path(error);
  if (error) return;
  std::random_device random;
  for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
    fs::path candidate = base / (prefix + std::to_string(random()));
    if (fs::create_directory(candidate, error)) m_path = candidate;
  }
}

CScratchFolder::~CScratchFolder() {
  std::error_code error;
  if (!m_path.empty()) fs::remove_all(m_path, error);
}
