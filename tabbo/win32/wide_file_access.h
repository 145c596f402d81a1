// The menu's files on Windows: paths are code page 932 bytes as the settings
// file holds them, opened through the wide (UTF-16) functions so that
// Japanese names open on a Windows set to any language. Relative paths are
// taken from the current directory.
#ifndef TABBO_WIN32_WIDE_FILE_ACCESS_H_
#define TABBO_WIN32_WIDE_FILE_ACCESS_H_

#include <string>

#include "tabbo/file_access.h"

class CWideFileAccess : public CFileAccess {
 public:
  // Whether a file or folder exists at `path`; never for an empty path.
  bool Exists(const std::string& path) override;

  // Reads the whole file. False when it cannot be opened (a folder included)
  // or read, or holds more than kMaxFileBytes; `bytes` then holds what was
  // read before the failure.
  bool ReadAll(const std::string& path, std::string& bytes) override;

  // Creates or empties the file and writes `bytes`. False when it cannot be
  // created or written completely; a file that was created is then left
  // empty, never half-written.
  bool WriteAll(const std::string& path, const std::string& bytes) override;

  // Files beyond this size are not read: no picture or settings file of the
  // menu comes near it, and it keeps one buffer within reach of any machine.
  static constexpr long long kMaxFileBytes = 512LL * 1024 * 1024;
};

#endif  // TABBO_WIN32_WIDE_FILE_ACCESS_H_
