#include "preview/preview_app.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>

#include "frame/result_file.h"
#include "frame/selection_file.h"
#include "frame/text_lines.h"
#include "platform/platform.h"
#include "preview/command_line.h"
#include "preview/drawing.h"
#include "preview/menu_preview.h"
#include "preview/selection_description.h"
#include "preview/svg_picture.h"

namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadFileBytes(const fs::path& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return bytes.str();
}

bool WriteFileBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  return !file.fail();
}

// A new empty folder under the system's temporary folder, removed with all
// it holds when this object goes.
class CScratchFolder {
 public:
  CScratchFolder() {
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    if (error) return;
    std::random_device random;
    for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
      fs::path candidate = base / ("cadpreview-" + std::to_string(random()));
      if (fs::create_directory(candidate, error)) m_path = candidate;
    }
  }
  ~CScratchFolder() {
    std::error_code error;
    if (!m_path.empty()) fs::remove_all(m_path, error);
  }
  CScratchFolder(const CScratchFolder&) = delete;
  CScratchFolder& operator=(const CScratchFolder&) = delete;

  const fs::path& Path() const { return m_path; }

 private:
  fs::path m_path;
};

// Collects what the run says: on the error stream at once, in the picture
// below the drawing, and whether anything went wrong.
class CReport {
 public:
  explicit CReport(std::ostream& err) : m_err(err) {}

  // A problem of our own, "cadpreview: " before it.
  void Problem(const std::string& text) {
    m_err << "cadpreview: " << text << "\n";
    m_lines.push_back(text);
    m_failed = true;
  }
  // A line the tool itself wrote.
  void ToolMessage(const std::string& text) {
    m_err << text << "\n";
    m_lines.push_back(text);
  }
  void LineProblems(const std::string& fileName, const std::vector<CLineProblem>& problems) {
    for (const CLineProblem& p : problems) {
      Problem(fileName + " line " + std::to_string(p.lineNumber) + ": " + p.what + "; skipped");
    }
  }
  void Fail() { m_failed = true; }

  const std::vector<std::string>& Lines() const { return m_lines; }
  int Status() const { return m_failed ? kPreviewProblem : kPreviewDone; }

 private:
  std::ostream& m_err;
  std::vector<std::string> m_lines;
  bool m_failed = false;
};

std::vector<std::string> Utf8Captions(const CDrawing& drawing) {
  std::vector<std::string> captions;
  for (const std::string& caption : drawing.captions) captions.push_back(platform::Utf8FromCp932(caption));
  return captions;
}

int WritePicture(const std::string& svg, const std::string& outputFile, std::ostream& out, CReport& report) {
  if (outputFile.empty()) {
    out << svg;
    out.flush();
    if (!out) report.Problem("cannot write the picture to standard output");
  } else if (!WriteFileBytes(outputFile, svg)) {
    report.Problem("cannot write the picture " + outputFile);
  }
  return report.Status();
}

// The tool named alone is looked for beside this program.
fs::path ProgramPath(const std::string& program, const fs::path& programFolder) {
  fs::path path(program);
  if (!path.has_parent_path()) path = programFolder / path;
  std::error_code error;
  fs::path absolute = fs::absolute(path, error);
  return error ? path : absolute;
}

std::string Title(const fs::path& program, const std::vector<std::string>& arguments) {
  std::string title = program.filename().string();
  for (const std::string& argument : arguments) title += " " + argument;
  return title;
}

// The selection file's text as the command gives it, nullopt when it gives
// none (the folder's own temp.txt, if any, is then used) and after a problem.
std::optional<std::string> GivenSelection(const CPreviewCommand& command, const fs::path& program, CReport& report) {
  if (!command.selectionFile.empty()) {
    auto bytes = ReadFileBytes(command.selectionFile);
    if (!bytes) report.Problem("cannot read the selection file " + command.selectionFile);
    return bytes;
  }
  if (command.description.Empty()) return std::nullopt;
  return SelectionText(command.description, PickedKeysOfProgram(program.filename().string()));
}

void SplitToolMessages(const std::string& errorText, CReport& report) {
  ForEachLine(errorText, [&report](std::string_view line) {
    if (!line.empty()) report.ToolMessage(std::string(line));
  });
}

// Makes `folder` ready for a run: the given selection in temp.txt, no old
// result that could pass for this run's. False after a problem.
bool PrepareFolder(const fs::path& folder, const std::optional<std::string>& selection, CReport& report) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (folder.empty() || !fs::is_directory(folder, error)) {
    report.Problem("cannot make a folder to run in: " + folder.string());
    return false;
  }
  // A result that stays could pass for this run's when the tool writes none.
  if (!fs::remove(folder / kResultFileName, error) && error) {
    report.Problem("cannot remove the old " + (folder / kResultFileName).string());
    return false;
  }
  if (selection && !WriteFileBytes(folder / kSelectionFileName, *selection)) {
    report.Problem("cannot write " + (folder / kSelectionFileName).string());
    return false;
  }
  return true;
}

// The picture of a finished run from what it left in `folder`.
CPicture PictureOfRun(const fs::path& folder, const fs::path& program, const CPreviewCommand& command,
                      const platform::ProgramRun& run, CReport& report) {
  CPicture picture;
  picture.title = Title(program, command.toolArguments);
  if (auto selection = ReadFileBytes(folder / kSelectionFileName)) {
    CReadDrawing selectionRead = ReadSelectionText(*selection);
    picture.selection = selectionRead.drawing;
    report.LineProblems(kSelectionFileName, selectionRead.problems);
  }
  if (auto result = ReadFileBytes(folder / kResultFileName)) {
    CReadDrawing resultRead = ReadResultText(*result);
    picture.result = resultRead.drawing;
    picture.captions = Utf8Captions(resultRead.drawing);
    report.LineProblems(kResultFileName, resultRead.problems);
  } else if (run.exitStatus == 0) {
    report.Problem(program.filename().string() + " wrote no " + kResultFileName);
  } else {
    report.ToolMessage("(no " + std::string(kResultFileName) + ")");
  }
  picture.messages = report.Lines();
  return picture;
}

int RunTool(const CPreviewCommand& command, const fs::path& programFolder, std::ostream& out, CReport& report) {
  fs::path program = ProgramPath(command.program, programFolder);
  std::error_code error;
  if (!fs::is_regular_file(program, error)) {
    report.Problem("no program " + program.string());
    return report.Status();
  }
  std::optional<std::string> selection = GivenSelection(command, program, report);
  if (report.Status() != kPreviewDone) return report.Status();

  std::optional<CScratchFolder> scratch;
  if (command.workFolder.empty()) scratch.emplace();
  fs::path folder = scratch ? scratch->Path() : fs::path(command.workFolder);
  if (!PrepareFolder(folder, selection, report)) return report.Status();

  platform::ProgramRun run = platform::RunProgram(program.string(), command.toolArguments, folder.string());
  if (!run.started) {
    report.Problem("cannot start " + program.string());
    return report.Status();
  }
  SplitToolMessages(run.errorText, report);
  if (run.exitStatus != 0) {
    report.Fail();
    report.ToolMessage("(" + program.filename().string() + " ended with exit status " +
                       std::to_string(run.exitStatus) + ")");
  }
  return WritePicture(RenderSvg(PictureOfRun(folder, program, command, run, report)), command.outputFile, out,
                      report);
}

int DrawResult(const CPreviewCommand& command, std::ostream& out, CReport& report) {
  CPicture picture;
  picture.title = fs::path(command.inputFile).filename().string();
  auto result = ReadFileBytes(command.inputFile);
  if (!result) {
    report.Problem("cannot read the result file " + command.inputFile);
    return report.Status();
  }
  if (!command.selectionFile.empty()) {
    auto selection = ReadFileBytes(command.selectionFile);
    if (!selection) {
      report.Problem("cannot read the selection file " + command.selectionFile);
      return report.Status();
    }
    CReadDrawing selectionRead = ReadSelectionText(*selection);
    picture.selection = selectionRead.drawing;
    report.LineProblems(command.selectionFile, selectionRead.problems);
  }
  CReadDrawing resultRead = ReadResultText(*result);
  picture.result = resultRead.drawing;
  picture.captions = Utf8Captions(resultRead.drawing);
  report.LineProblems(command.inputFile, resultRead.problems);
  picture.messages = report.Lines();
  return WritePicture(RenderSvg(picture), command.outputFile, out, report);
}

// The pictures the menu's buttons show, as the menu loads them (the fallback
// picture where nothing exists at a path); one that cannot be drawn is left
// out, as the menu leaves it out.
CButtonPictures LoadButtonPictures(const CMenuSettings& settings, CFileAccess& files) {
  CButtonPictures pictures;
  for (const std::string& path : ShownPicturePaths(settings)) {
    CBmpPicture picture;
    if (LoadButtonPicture(files, path, picture).status == PictureStatus::kReady) pictures.emplace(path, picture);
  }
  return pictures;
}

// Picture and command paths are taken from the current folder, as the menu
// takes them from the folder it runs in.
int DrawMenu(const CPreviewCommand& command, std::ostream& out, CReport& report) {
  auto bytes = ReadFileBytes(command.inputFile);
  if (!bytes) {
    report.Problem("cannot read the settings file " + command.inputFile);
    return report.Status();
  }
  CStdFileAccess files;
  CMenuCheck check = CheckMenu(*bytes, files);
  for (const CLineProblem& p : check.problems) {
    report.Problem(command.inputFile + (p.lineNumber > 0 ? " line " + std::to_string(p.lineNumber) : "") + ": " +
                   platform::Utf8FromCp932(p.what));
  }
  std::string name = fs::path(command.inputFile).filename().string();
  return WritePicture(RenderMenuSvg(check, name, LoadButtonPictures(check.settings, files)), command.outputFile, out, report);
}

}  // namespace

int RunPreview(const std::vector<std::string>& arguments, const fs::path& programFolder, std::ostream& out,
               std::ostream& err) {
  CParsedCommand parsed = ParseCommandLine(arguments);
  if (!parsed.error.empty()) {
    err << "cadpreview: " << parsed.error << "\n(cadpreview --help tells how to use it)\n";
    return kPreviewUsage;
  }
  CReport report(err);
  switch (parsed.command.action) {
    case CPreviewCommand::Action::kHelp: out << kPreviewHelp; return kPreviewDone;
    case CPreviewCommand::Action::kRun: return RunTool(parsed.command, programFolder, out, report);
    case CPreviewCommand::Action::kDraw: return DrawResult(parsed.command, out, report);
    case CPreviewCommand::Action::kMenu: return DrawMenu(parsed.command, out, report);
  }
  return kPreviewUsage;
}
