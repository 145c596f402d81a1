// The menu's files on Windows: paths are code page 932 bytes as the settings
// file holds them, opened through the wide (UTF-16) functions so that
// Japanese names open on a Windows set to any language. Relative paths are
// taken from the current directory.
#ifndef TABBO_WIN32_WIDE_FILE_ACCESS_H_
#define TABBO_WIN32_WIDE_FILE_ACCESS_H_

#include <cstdint>
#include <string>

#include "tabbo/file_access.h"

class CWideFileAccess : public CFileAccess {
 public:
  // Whether a file or folder exists at `path`; never for an empty path.
  bool Exists(const std::string& path) override;

  bool FileSize(const std::string& path, std::uint64_t& size) override;

  // Reads the whole file. False when it cannot be opened (a folder included)
  // or read, or holds more than kMaxFileBytes; `bytes` then holds what was
  // read before the failure.
  bool ReadAll(const std::string& path, std::string& bytes) override;

  // As ReadAll, for a path as Windows gives it (the command line), which may
  // hold characters code page 932 has not.
  static bool ReadAllWide(const std::wstring& path, std::string& bytes);

  // Creates or empties the file and writes `bytes`. False when it cannot be
  // created or written completely; a file that was created is then left
  // empty, never half-written.
  bool WriteAll(const std::string& path, const std::string& bytes) override;

  // A read-only file, or one another program holds, stays and gives false.
  bool RemoveFile(const std::string& path) override;
};

#endif  // TABBO_WIN32_WIDE_FILE_ACCESS_H_
