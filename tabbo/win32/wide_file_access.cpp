#include "tabbo/win32/wide_file_access.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/wide_text.h"

namespace {

// Closes a file handle on scope exit.
class ScopedFile {
 public:
  explicit ScopedFile(HANDLE file) : m_file(file) {}
  ~ScopedFile() {
    if (IsOpen()) CloseHandle(m_file);
  }
  ScopedFile(const ScopedFile&) = delete;
  ScopedFile& operator=(const ScopedFile&) = delete;

  bool IsOpen() const { return m_file != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return m_file; }

 private:
  HANDLE m_file;
};

constexpr DWORD kChunkBytes = 64 * 1024;

bool WriteEverything(HANDLE file, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - written, kChunkBytes));
    DWORD done = 0;
    if (!WriteFile(file, bytes.data() + written, chunk, &done, nullptr) || done == 0) return false;
    written += done;
  }
  return true;
}

}  // namespace

bool CWideFileAccess::Exists(const std::string& path) {
  if (path.empty()) return false;
  return GetFileAttributesW(platform::WideFromCp932(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool CWideFileAccess::ReadAll(const std::string& path, std::string& bytes) {
  bytes.clear();
  if (path.empty()) return false;
  ScopedFile file(CreateFileW(platform::WideFromCp932(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) return false;
  char chunk[kChunkBytes];
  for (;;) {
    DWORD done = 0;
    if (!ReadFile(file.Get(), chunk, kChunkBytes, &done, nullptr)) return false;
    if (done == 0) return true;
    if (static_cast<long long>(bytes.size()) + done > kMaxFileBytes) return false;
    bytes.append(chunk, done);
  }
}

bool CWideFileAccess::WriteAll(const std::string& path, const std::string& bytes) {
  if (path.empty()) return false;
  ScopedFile file(CreateFileW(platform::WideFromCp932(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) return false;
  if (WriteEverything(file.Get(), bytes)) return true;
  // Leave no half-written file for whoever runs it next.
  SetFilePointer(file.Get(), 0, nullptr, FILE_BEGIN);
  SetEndOfFile(file.Get());
  return false;
}
