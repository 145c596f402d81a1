/*
 * Turns what a tool's run left into a picture and a list of told lines. DrawFinishedRun first
 * tells the tool's standard error and exit status, then hands the selection and result bytes to
 * DrawSelectionBytes and DrawResultBytes. Those store the drawings in the shared CPicture and
 * append their reading problems through TellLines, so the tool's own words always come before the
 * preview's findings.
 */
#include "preview/run_picture.h"

#include <string_view>
#include <utility>

#include "encoding/cp932_text.h"
#include "frame/result_file.h"
#include "frame/selection_file.h"
#include "frame/text_lines.h"
#include "preview/drawing.h"

namespace {

// The unread lines and the undrawable figures of `read`, the first of each
// named by line, the rest in one line with their count.
void TellLines(const std::string& fileName, const CReadDrawing& read, std::vector<CToldLine>& told) {
  // Each skipped line is told with its line number and the reader's reason; the undrawable notes
  // below keep their text unchanged.
  for (const CLineProblem& p : read.problems) {
    told.push_back({CToldLine::Kind::kProblem,
                    InFile(fileName, static_cast<size_t>(p.lineNumber), Text(TextId::kLineSkipped, p.what))});
  }
  if (read.moreProblems > 0) {
    told.push_back({CToldLine::Kind::kProblem, Text(TextId::kMoreLinesSkipped, fileName, read.moreProblems)});
  }
  for (const CLineProblem& n : read.undrawable) {
    told.push_back({CToldLine::Kind::kNote, InFile(fileName, static_cast<size_t>(n.lineNumber), n.what)});
  }
  if (read.moreUndrawable > 0) {
    told.push_back({CToldLine::Kind::kNote, Text(TextId::kMoreLeftOutOfPicture, fileName, read.moreUndrawable)});
  }
}

}  // namespace

void DrawSelectionBytes(const std::string& bytes, const std::string& fileName, CPicture& picture,
                        std::vector<CToldLine>& told) {
  CReadDrawing read = ReadSelectionText(bytes);
  TellLines(fileName, read, told);
  picture.selection = std::move(read.drawing);
}

void DrawResultBytes(const std::string& bytes, const std::string& fileName, CPicture& picture,
                     std::vector<CToldLine>& told) {
  CReadDrawing read = ReadResultText(bytes);
  picture.result = std::move(read.drawing);
  // Captions are replaced, not added to, and converted from CP932 to UTF-8 for the SVG.
  picture.captions.clear();
  for (const std::string& caption : picture.result.captions) picture.captions.push_back(Utf8FromCp932(caption));
  TellLines(fileName, read, told);
}

std::vector<CToldLine> DrawFinishedRun(const CFinishedRun& run, CPicture& picture) {
  std::vector<CToldLine> told;
  // Blank lines of standard error are dropped; every other line is told exactly as written.
  ForEachLine(run.errorText, [&told](std::string_view line) {
    if (!line.empty()) told.push_back({CToldLine::Kind::kTool, CText::Verbatim(std::string(line))});
  });
  if (run.exitStatus != 0) {
    told.push_back({CToldLine::Kind::kTool, Text(TextId::kToolEndedWithStatus, run.programName, run.exitStatus)});
  }
  if (run.selection) DrawSelectionBytes(*run.selection, kSelectionFileName, picture, told);
  if (run.result) {
    DrawResultBytes(*run.result, kResultFileName, picture, told);
  } else if (run.exitStatus == 0) {
    told.push_back({CToldLine::Kind::kProblem, Text(TextId::kToolWroteNoResult, run.programName)});
  } else {
    told.push_back({CToldLine::Kind::kTool, Text(TextId::kToolLeftNoResult)});
  }
  return told;
}
