// The few file operations Tabbo's model needs: an existence test, reading a
// whole file and writing a whole file. Paths are code page 932 bytes as the
// settings file holds them; a relative path is taken relative to the folder
// the menu runs in (the current directory of Tabbo, not the folder of the
// settings file).
//
// The model calls only this interface, so it runs without a window system and
// tests can watch what it reads and writes. CStdFileAccess is the portable
// implementation, wide on Windows (platform::PathFromCp932), which the
// preview uses; Tabbo's window has its own on the Win32 file functions.
#ifndef TABBO_FILE_ACCESS_H_
#define TABBO_FILE_ACCESS_H_

#include <string>
#include <utility>

class CFileAccess {
 public:
  virtual ~CFileAccess() = default;

  // Whether anything (a file or a folder) exists at `path`.
  virtual bool Exists(const std::string& path) = 0;

  // Reads the whole file at `path` into `bytes`. Returns false when it cannot
  // be opened or read (a folder included); `bytes` then holds what was read
  // before the failure (nothing when the open failed).
  virtual bool ReadAll(const std::string& path, std::string& bytes) = 0;

  // Creates the file at `path`, or empties an existing one, and writes
  // `bytes` unchanged (binary). Returns false when it cannot be created or
  // written completely; the file is then left empty, never half-written.
  virtual bool WriteAll(const std::string& path, const std::string& bytes) = 0;
};

// Files through the C++ standard library. `folder` is "" for the current
// directory, else a folder path ending in a separator that is put in front of
// every relative path (tests and the menu checker run on a given folder).
class CStdFileAccess : public CFileAccess {
 public:
  explicit CStdFileAccess(std::string folder = "") : m_folder(std::move(folder)) {}

  bool Exists(const std::string& path) override;
  bool ReadAll(const std::string& path, std::string& bytes) override;
  bool WriteAll(const std::string& path, const std::string& bytes) override;

  // The path by which `path` is opened: `path` itself when it is absolute
  // (it begins with "/" or a backslash, or with a drive letter and ":"), else the
  // folder followed by `path`.
  std::string Resolve(const std::string& path) const;

 private:
  std::string m_folder;
};

#endif  // TABBO_FILE_ACCESS_H_
