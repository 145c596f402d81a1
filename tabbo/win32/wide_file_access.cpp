/*
 * Implements CFileAccess on Windows by turning code page 932 paths into UTF-16 with WideFromCp932
 * and calling the wide Win32 file functions. ScopedFile owns each handle that CreateFileW opens,
 * so every early return closes it. Reads and writes move at most kChunkBytes per call. ReadAll
 * converts the path and passes it to ReadAllWide. An empty path fails each query but counts as
 * already removed.
 */
#include "tabbo/win32/wide_file_access.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "platform/win32/wide_text.h"

namespace {

// Closes a file handle on scope exit.
class ScopedFile {
 public:
  explicit ScopedFile(HANDLE file) : m_file(file) {}
  ~ScopedFile() {
    if (IsOpen()) CloseHandle(m_file);
  }
  // Copying is deleted so that only one object closes a given handle.
  ScopedFile(const ScopedFile&) = delete;
  ScopedFile& operator=(const ScopedFile&) = delete;

  // CreateFileW reports failure as INVALID_HANDLE_VALUE, not null, so that is the value this
  // tests.
  bool IsOpen() const { return m_file != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return m_file; }

 private:
  HANDLE m_file;
};

// Also the size of the stack buffer that ReadAllWide reads into.
constexpr DWORD kChunkBytes = 64 * 1024;

bool WriteEverything(HANDLE file, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    // Capping each chunk keeps the DWORD cast exact for strings over 4 GiB; 150000 bytes go out as
    // 65536, 65536 and 18928.
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - written, kChunkBytes));
    DWORD done = 0;
    // A write that succeeds but moves no bytes counts as failure, so the loop cannot spin without
    // progress.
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

bool CWideFileAccess::FileSize(const std::string& path, std::uint64_t& size) {
  if (path.empty()) return false;
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(platform::WideFromCp932(path).c_str(), GetFileExInfoStandard, &data)) return false;
  // Folders are refused, so `size` is only ever set from a file.
  if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
  // Joins the two 32-bit halves; high 1 and low 5 give 4294967301.
  size = std::uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow;
  return true;
}

bool CWideFileAccess::ReadAll(const std::string& path, std::string& bytes) {
  // Cleared before the path check, so an empty path also returns with empty `bytes`.
  bytes.clear();
  if (path.empty()) return false;
  return ReadAllWide(platform::WideFromCp932(path), bytes);
}

bool CWideFileAccess::ReadAllWide(const std::wstring& path, std::string& bytes) {
  bytes.clear();
  if (path.empty()) return false;
  // Sharing read and write lets a file that another program holds open for writing still be read.
  ScopedFile file(CreateFileW(path.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) return false;
  char chunk[kChunkBytes];
  for (;;) {
    DWORD done = 0;
    if (!ReadFile(file.Get(), chunk, kChunkBytes, &done, nullptr)) return false;
    // A successful read of zero bytes marks the end of the file.
    if (done == 0) return true;
    // Checked before appending, so `bytes` never grows past kMaxFileBytes.
    if (bytes.size() + done > kMaxFileBytes) return false;
    bytes.append(chunk, done);
  }
}

bool CWideFileAccess::WriteAll(const std::string& path, const std::string& bytes) {
  if (path.empty()) return false;
  // Share mode 0 keeps other openers out during the write; CREATE_ALWAYS empties an existing file.
  ScopedFile file(CreateFileW(platform::WideFromCp932(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) return false;
  if (WriteEverything(file.Get(), bytes)) return true;
  // Leave no half-written file for whoever runs it next.
  SetFilePointer(file.Get(), 0, nullptr, FILE_BEGIN);
  SetEndOfFile(file.Get());
  return false;
}

bool CWideFileAccess::RemoveFile(const std::string& path) {
  // An empty path names nothing, so there is nothing to remove.
  if (path.empty()) return true;
  const std::wstring wide = platform::WideFromCp932(path);
  if (DeleteFileW(wide.c_str())) return true;
  // The path is still there after a failed delete: true only when it is a folder.
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;  // a folder is no file
  // This error comes from the failed GetFileAttributesW, not from DeleteFileW; a missing file or
  // folder counts as removed.
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}
