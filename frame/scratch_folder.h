// A folder of one's own for a while: a new empty folder under the system's
// temporary folder, removed with all it holds when its owner ends. The
// preview runs a tool in one; the tests give each job one.
#ifndef FRAME_SCRATCH_FOLDER_H_
#define FRAME_SCRATCH_FOLDER_H_

#include <filesystem>
#include <string>

class CScratchFolder {
 public:
  // Creates the folder "<prefix><random number>" under the temporary folder.
  // When none can be made (no temporary folder, or a hundred names taken),
  // Path() is empty and nothing is removed at the end.
  explicit CScratchFolder(const std::string& prefix);
  ~CScratchFolder();
  CScratchFolder(const CScratchFolder&) = delete;
  CScratchFolder& operator=(const CScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

#endif  // FRAME_SCRATCH_FOLDER_H_
