// Writing the result file "jwc_temp.txt" that the host reads and draws after
// the tool has ended: code page 932 text, every line ended by CR LF.
//
// The file is created (emptied) at Create, as the host expects even of a run
// that has nothing to draw. The text goes out in large blocks; a failure to
// write, or a number that is infinite or no number, stops the writing,
// empties the file again and shows one message, so the host never reads a
// half-written or unreadable result.
#ifndef FRAME_RESULT_FILE_H_
#define FRAME_RESULT_FILE_H_

#include <fstream>
#include <initializer_list>
#include <string>

#include "frame/point2d.h"
#include "frame/tool_context.h"

inline constexpr char kResultFileName[] = "jwc_temp.txt";

class CResultFile {
 public:
  explicit CResultFile(CToolContext& context) : m_context(context) {}
  // Closes the file if the stage did not.
  ~CResultFile();
  CResultFile(const CResultFile&) = delete;
  CResultFile& operator=(const CResultFile&) = delete;

  // Creates the result file, or empties an existing one. On failure shows
  // "jwc_temp.txt: ファイルに書き込めません" with the error icon and returns
  // false; later writes are then ignored.
  bool Create();

  // Appends `text` unchanged but for each "\n", which becomes CR LF.
  void Write(const std::string& text);

  // Appends FormatText(format, values) (number_text.h). A value that is not
  // finite is not written: the result is then rejected at Close.
  void Print(const char* format, std::initializer_list<double> values);

  // Appends the segment from `from` to `to` as the line "x1 y1 x2 y2", each
  // number as "%f"; a coordinate that is not finite is rejected as by Print.
  void PrintSegment(const CPoint2D& from, const CPoint2D& to);

  // Writes what is pending and closes the file. Returns false, after one
  // message, when the file could not be written or a value was not finite;
  // the file is then left empty.
  bool Close();

 private:
  void Flush();
  void Fail(const std::string& message);

  CToolContext& m_context;
  std::ofstream m_file;
  std::string m_pending;
  bool m_open = false;
  bool m_failed = false;
};

#endif  // FRAME_RESULT_FILE_H_
