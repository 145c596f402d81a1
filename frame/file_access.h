// Whole-file access for the programs that show and launch things (Tabbo and
// the preview): an existence test, a file's size, reading a whole file,
// writing a whole file and removing one. Paths are code page 932 bytes as the
// settings file and the command line hold them; a relative path is taken
// relative to a given folder (by default the current directory).
//
// Tabbo's model calls only the CFileAccess interface, so it runs without a
// window system and tests can watch what it reads and writes. CStdFileAccess
// is the one implementation the programs use, on the C++ standard library;
// on Windows it opens every path through the wide functions
// (platform::PathFromCp932), so Japanese names open on a Windows set to any
// language.
#ifndef FRAME_FILE_ACCESS_H_
#define FRAME_FILE_ACCESS_H_

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

// Whether `path` names its file without the folder it is taken from: it
// begins with "/" or a backslash, or with a drive letter and ":".
bool IsAbsolutePath(const std::string& path);

class CFileAccess {
 public:
  // Files beyond this size are not read: the whole file is held in memory,
  // no picture or settings file of a menu comes near it, and it keeps one
  // buffer within reach of any machine.
  static constexpr std::uint64_t kMaxFileBytes = 512ULL * 1024 * 1024;

  virtual ~CFileAccess() = default;

  // Whether anything (a file or a folder) exists at `path`.
  virtual bool Exists(const std::string& path) = 0;

  // Sets `size` to the length in bytes of the file at `path`. Returns false
  // when there is no file there (a folder included) or it cannot be asked.
  virtual bool FileSize(const std::string& path, std::uint64_t& size) = 0;

  // Reads the whole file at `path` into `bytes`. Returns false when it cannot
  // be opened or read (a folder included) or holds more than kMaxFileBytes;
  // `bytes` then holds what was read before the failure (nothing when the
  // open failed).
  virtual bool ReadAll(const std::string& path, std::string& bytes) = 0;

  // Creates the file at `path`, or replaces an existing one, with `bytes`
  // unchanged (binary). Returns false when it cannot be written completely;
  // the file is then left empty (or absent, if there was none), never
  // half-written and never holding what it held before, also when the
  // program is stopped midway. A file that cannot be emptied is left as it
  // is and false returned.
  virtual bool WriteAll(const std::string& path, const std::string& bytes) = 0;

  // Removes the file at `path`. Returns true when no file is there
  // afterwards: it was removed, or there was none (a folder stays, and is no
  // file); false when a file is still there.
  virtual bool RemoveFile(const std::string& path) = 0;
};

// Files through the C++ standard library. `folder` is "" for the current
// directory, else a folder path ending in a separator that is put in front of
// every relative path (tests and the menu checker run on a given folder).
class CStdFileAccess : public CFileAccess {
 public:
  explicit CStdFileAccess(std::string folder = "") : m_folder(std::move(folder)) {}

  bool Exists(const std::string& path) override;
  bool FileSize(const std::string& path, std::uint64_t& size) override;
  bool ReadAll(const std::string& path, std::string& bytes) override;
  bool WriteAll(const std::string& path, const std::string& bytes) override;
  bool RemoveFile(const std::string& path) override;

  // The path by which `path` is opened: `path` itself when it is absolute
  // (IsAbsolutePath), else the folder followed by `path`.
  std::string Resolve(const std::string& path) const;

  // As ReadAll, for a path the system gave (on Windows a wide command-line
  // argument), which may hold characters code page 932 has not.
  static bool ReadAllAt(const std::filesystem::path& native, std::string& bytes);

 private:
  std::string m_folder;
};

#endif  // FRAME_FILE_ACCESS_H_
