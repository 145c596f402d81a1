// The picture of a tool's run and what the preview tells about it, from what
// the run left: the bytes of the selection and result files, the tool's
// standard error and its exit status. Pure: cadpreview gathers these from
// the folder the tool ran in, the page that tries the tools from the tool's
// WebAssembly run, so that both draw and tell alike.
#ifndef PREVIEW_RUN_PICTURE_H_
#define PREVIEW_RUN_PICTURE_H_

#include <optional>
#include <string>
#include <vector>

#include "preview/svg_picture.h"
#include "texts/shown_text.h"

// One thing told about a run, in the order it is told.
struct CToldLine {
  enum class Kind {
    kTool,     // a line the tool wrote, or one about the tool in brackets
    kProblem,  // a problem of the preview's own: the run counts as failed
    kNote,     // worth knowing and no fault: a figure a picture leaves out
  };
  Kind kind;
  CText text;
};

// The bytes of a selection file into `picture`'s selection; each line it
// cannot read is told as "FILE line N: PROBLEM; skipped", FILE being
// `fileName`, and each figure too large for a picture as a note (a DXF
// drawing holds it, so only a picture's maker tells it).
void DrawSelectionBytes(const std::string& bytes, const std::string& fileName, CPicture& picture,
                        std::vector<CToldLine>& told);

// The bytes of a result file into `picture`'s result, its "h#" messages as
// the captions (UTF-8); unread lines are told as above.
void DrawResultBytes(const std::string& bytes, const std::string& fileName, CPicture& picture,
                     std::vector<CToldLine>& told);

// What a finished run left.
struct CFinishedRun {
  std::string programName;               // the program's file name as shown ("kessra"), UTF-8
  std::optional<std::string> selection;  // temp.txt after the run; nullopt: there was none
  std::optional<std::string> result;     // jwc_temp.txt; nullopt: the tool left none
  std::string errorText;                 // what the tool wrote to standard error
  int exitStatus = 0;
};

// Draws the run's selection and result into `picture` and returns what is
// told, in order: each line of the tool's standard error, "(PROGRAM ended
// with exit status N)" when it is not 0, the unread lines of temp.txt and
// jwc_temp.txt, and where no result file was left "(no jwc_temp.txt)" after
// a status other than 0, else the problem "PROGRAM wrote no jwc_temp.txt".
std::vector<CToldLine> DrawFinishedRun(const CFinishedRun& run, CPicture& picture);

#endif  // PREVIEW_RUN_PICTURE_H_
