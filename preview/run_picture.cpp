#include "preview/run_picture.h"

#include <string_view>
#include <utility>

#include "encoding/cp932_text.h"
#include "frame/result_file.h"
#include "frame/selection_file.h"
#include "frame/text_lines.h"
#include "preview/drawing.h"

namespace {

void TellLineProblems(const std::string& fileName, const std::vector<CLineProblem>& problems,
                      std::vector<CToldLine>& told) {
  for (const CLineProblem& p : problems) {
    told.push_back({CToldLine::Kind::kProblem,
                    InFile(fileName, static_cast<size_t>(p.lineNumber), Text(TextId::kLineSkipped, p.what))});
  }
}

void TellLineNotes(const std::string& fileName, const std::vector<CLineProblem>& notes, std::vector<CToldLine>& told) {
  for (const CLineProblem& n : notes) {
    told.push_back({CToldLine::Kind::kNote, InFile(fileName, static_cast<size_t>(n.lineNumber), n.what)});
  }
}

}  // namespace

void DrawSelectionBytes(const std::string& bytes, const std::string& fileName, CPicture& picture,
                        std::vector<CToldLine>& told) {
  CReadDrawing read = ReadSelectionText(bytes);
  picture.selection = std::move(read.drawing);
  TellLineProblems(fileName, read.problems, told);
  TellLineNotes(fileName, read.undrawable, told);
}

void DrawResultBytes(const std::string& bytes, const std::string& fileName, CPicture& picture,
                     std::vector<CToldLine>& told) {
  CReadDrawing read = ReadResultText(bytes);
  picture.result = std::move(read.drawing);
  picture.captions.clear();
  for (const std::string& caption : picture.result.captions) picture.captions.push_back(Utf8FromCp932(caption));
  TellLineProblems(fileName, read.problems, told);
  TellLineNotes(fileName, read.undrawable, told);
}

std::vector<CToldLine> DrawFinishedRun(const CFinishedRun& run, CPicture& picture) {
  std::vector<CToldLine> told;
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
