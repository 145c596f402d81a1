#include "preview/preview_app.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "dxf/dxf_reader.h"
#include "dxf/dxf_writer.h"
#include "frame/file_access.h"
#include "frame/result_file.h"
#include "frame/scratch_folder.h"
#include "frame/selection_file.h"
#include "frame/text_lines.h"
#include "frame/cp932_text.h"
#include "platform/platform.h"
#include "preview/command_line.h"
#include "preview/drawing.h"
#include "preview/dxf_exchange.h"
#include "preview/menu_preview.h"
#include "preview/selection_description.h"
#include "preview/svg_picture.h"

namespace fs = std::filesystem;

namespace {

// Writes `bytes` to `path` whole or not at all: first beside it, then put in
// its place, so that a failed write leaves no half-written file and an
// earlier file of that name stays as it was. A device or a pipe
// (/dev/stdout) is written where it is, never replaced.
bool WriteFileWhole(const std::string& path, const std::string& bytes, CFileAccess& files) {
  const fs::path native = platform::PathFromCp932(path);
  std::error_code error;
  if (fs::exists(native, error) && !fs::is_regular_file(native, error)) return files.WriteAll(path, bytes);
  const std::string partial = path + ".partial";
  if (files.WriteAll(partial, bytes)) {
    fs::rename(platform::PathFromCp932(partial), native, error);
    if (!error) return true;
  }
  files.RemoveFile(partial);
  return false;
}

// Text of the command line (a path, a tool's option) as the messages and
// pictures show it: UTF-8 on every system, though Windows hands the
// arguments over in code page 932.
std::string Shown(const std::string& argument) { return platform::PathFromCp932(argument).u8string(); }
std::string Shown(const fs::path& path) { return path.u8string(); }

// One line on standard error. Nothing is left to tell a failure to.
void PrintErrorLine(const std::string& line) {
  platform::WriteStandardText(platform::StandardStream::kError, line + "\n");
}

// Collects what the run says: on standard error at once, in the picture
// below the drawing, and whether anything went wrong.
class CReport {
 public:
  // A problem of our own, "cadpreview: " before it.
  void Problem(const std::string& text) {
    PrintErrorLine("cadpreview: " + text);
    m_lines.push_back(text);
    m_failed = true;
  }
  // Something worth knowing that is no problem, "cadpreview: " before it.
  void Note(const std::string& text) {
    PrintErrorLine("cadpreview: " + text);
    m_lines.push_back(text);
  }
  // A line the tool itself wrote.
  void ToolMessage(const std::string& text) {
    PrintErrorLine(text);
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
  std::vector<std::string> m_lines;
  bool m_failed = false;
};

std::vector<std::string> Utf8Captions(const CDrawing& drawing) {
  std::vector<std::string> captions;
  for (const std::string& caption : drawing.captions) captions.push_back(Utf8FromCp932(caption));
  return captions;
}

// The picture goes to its file whole or not at all (WriteFileWhole).
int WritePicture(const std::string& picture, const std::string& outputFile, CFileAccess& files, CReport& report) {
  if (outputFile.empty()) {
    if (!platform::WriteStandardText(platform::StandardStream::kOutput, picture)) {
      report.Problem("cannot write the picture to standard output");
    }
  } else if (!WriteFileWhole(outputFile, picture, files)) {
    report.Problem("cannot write the picture " + Shown(outputFile));
  }
  return report.Status();
}

// The tool named alone is looked for beside this program.
fs::path ProgramPath(const std::string& program, const fs::path& programFolder) {
  fs::path path = platform::PathFromCp932(program);
  if (!path.has_parent_path()) path = programFolder / path;
  std::error_code error;
  fs::path absolute = fs::absolute(path, error);
  return error ? path : absolute;
}

std::string Title(const fs::path& program, const std::vector<std::string>& arguments) {
  std::string title = Shown(program.filename());
  for (const std::string& argument : arguments) title += " " + Shown(argument);
  return title;
}

// The bytes of the file at `path`, or nullopt after the problem "cannot read
// the <what> <path>".
std::optional<std::string> ReadNamedFile(const std::string& path, const std::string& what, CFileAccess& files,
                                         CReport& report) {
  std::string bytes;
  if (files.ReadAll(path, bytes)) return bytes;
  report.Problem("cannot read the " + what + " " + Shown(path));
  return std::nullopt;
}

bool IsDxfName(const std::string& path) {
  std::string extension = fs::path(path).extension().string();
  for (char& c : extension) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return extension == ".dxf";
}

// What a picture is written as: DXF when its file's name ends in ".dxf",
// with the result's figures on `toolLayer`; else the SVG picture.
std::string OutputText(const CPicture& picture, const std::string& toolLayer, const std::string& outputFile) {
  if (IsDxfName(outputFile)) return DxfText(DxfOfRun(picture.selection, picture.result, toolLayer));
  return RenderSvg(picture);
}

// The selection file's text from the DXF drawing and the description of
// the command, nullopt after a problem that leaves nothing to run on.
std::optional<std::string> DxfSelection(const CPreviewCommand& command, const fs::path& program, CFileAccess& files,
                                        CReport& report) {
  auto bytes = ReadNamedFile(command.dxfFile, "DXF file", files, report);
  if (!bytes) return std::nullopt;
  CDxfRead read = ReadDxfText(*bytes);
  if (!read.failure.empty()) {
    report.Problem(Shown(command.dxfFile) + ": " + read.failure);
    return std::nullopt;
  }
  CSelectionDescription description = command.description;
  CDxfTaken taken = TakeDxfSelection(read, command.dxfChoice, Shown(command.dxfFile), description);
  for (const std::string& note : taken.notes) report.Note(note);
  for (const std::string& problem : taken.problems) report.Problem(problem);
  if (!taken.usable) return std::nullopt;
  return SelectionText(description, PickedKeysOfProgram(program.filename().string()));
}

// The selection file's text as the command gives it, nullopt when it gives
// none (the folder's own temp.txt, if any, is then used) and after a problem.
std::optional<std::string> GivenSelection(const CPreviewCommand& command, const fs::path& program, CFileAccess& files,
                                          CReport& report) {
  if (!command.selectionFile.empty()) return ReadNamedFile(command.selectionFile, "selection file", files, report);
  if (!command.dxfFile.empty()) return DxfSelection(command, program, files, report);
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
bool PrepareFolder(const fs::path& folder, const std::optional<std::string>& selection, CFileAccess& files,
                   CReport& report) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (folder.empty() || !fs::is_directory(folder, error)) {
    report.Problem("cannot make a folder to run in: " + Shown(folder));
    return false;
  }
  // A result that stays could pass for this run's when the tool writes none.
  if (!fs::remove(folder / kResultFileName, error) && error) {
    report.Problem("cannot remove the old " + Shown(folder / kResultFileName));
    return false;
  }
  const std::string selectionPath = platform::Cp932FromPath(folder / kSelectionFileName);
  if (selection && !files.WriteAll(selectionPath, *selection)) {
    report.Problem("cannot write " + Shown(selectionPath));
    return false;
  }
  return true;
}

// The selection's bytes into the picture, its unread lines named after
// `fileName`.
void DrawSelection(const std::string& bytes, const std::string& fileName, CPicture& picture, CReport& report) {
  CReadDrawing read = ReadSelectionText(bytes);
  picture.selection = std::move(read.drawing);
  report.LineProblems(fileName, read.problems);
}

// The result's bytes into the picture, with its messages as the caption.
void DrawResultText(const std::string& bytes, const std::string& fileName, CPicture& picture, CReport& report) {
  CReadDrawing read = ReadResultText(bytes);
  picture.result = std::move(read.drawing);
  picture.captions = Utf8Captions(picture.result);
  report.LineProblems(fileName, read.problems);
}

// The picture of a finished run from what it left in `folder`.
CPicture PictureOfRun(const fs::path& folder, const fs::path& program, const CPreviewCommand& command,
                      const platform::CProgramRun& run, CFileAccess& files, CReport& report) {
  CPicture picture;
  picture.title = Title(program, command.toolArguments);
  std::string bytes;
  if (files.ReadAll(platform::Cp932FromPath(folder / kSelectionFileName), bytes)) {
    DrawSelection(bytes, kSelectionFileName, picture, report);
  }
  if (files.ReadAll(platform::Cp932FromPath(folder / kResultFileName), bytes)) {
    DrawResultText(bytes, kResultFileName, picture, report);
  } else if (run.exitStatus == 0) {
    report.Problem(Shown(program.filename()) + " wrote no " + kResultFileName);
  } else {
    report.ToolMessage("(no " + std::string(kResultFileName) + ")");
  }
  picture.messages = report.Lines();
  return picture;
}

int RunTool(const CPreviewCommand& command, const fs::path& programFolder, CFileAccess& files,
            CReport& report) {
  fs::path program = ProgramPath(command.program, programFolder);
  std::error_code error;
  if (!fs::is_regular_file(program, error)) {
    report.Problem("no program " + Shown(program));
    return report.Status();
  }
  std::optional<std::string> selection = GivenSelection(command, program, files, report);
  // A DXF drawing with entities that could not be read still gives a run on
  // the rest; no selection from it at all leaves nothing to run on.
  bool fromDxf = !command.dxfFile.empty();
  if (fromDxf ? !selection : report.Status() != kPreviewDone) return report.Status();

  std::optional<CScratchFolder> scratch;
  if (command.workFolder.empty()) scratch.emplace("cadpreview-");
  fs::path folder = scratch ? scratch->Path() : platform::PathFromCp932(command.workFolder);
  if (!PrepareFolder(folder, selection, files, report)) return report.Status();

  platform::CProgramRun run =
      platform::RunProgram(platform::Cp932FromPath(program), command.toolArguments, platform::Cp932FromPath(folder));
  if (!run.started) {
    report.Problem("cannot start " + Shown(program));
    return report.Status();
  }
  SplitToolMessages(run.errorText, report);
  if (run.exitStatus != 0) {
    report.Fail();
    report.ToolMessage("(" + Shown(program.filename()) + " ended with exit status " +
                       std::to_string(run.exitStatus) + ")");
  }
  CPicture picture = PictureOfRun(folder, program, command, run, files, report);
  return WritePicture(OutputText(picture, ToolLayerName(command.program), command.outputFile), command.outputFile,
                      files, report);
}

int DrawResult(const CPreviewCommand& command, CFileAccess& files, CReport& report) {
  CPicture picture;
  picture.title = Shown(platform::PathFromCp932(command.inputFile).filename());
  auto result = ReadNamedFile(command.inputFile, "result file", files, report);
  if (!result) return report.Status();
  if (!command.selectionFile.empty()) {
    auto selection = ReadNamedFile(command.selectionFile, "selection file", files, report);
    if (!selection) return report.Status();
    DrawSelection(*selection, Shown(command.selectionFile), picture, report);
  }
  DrawResultText(*result, Shown(command.inputFile), picture, report);
  picture.messages = report.Lines();
  return WritePicture(OutputText(picture, "result", command.outputFile), command.outputFile, files, report);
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
int DrawMenu(const CPreviewCommand& command, CFileAccess& files, CReport& report) {
  auto bytes = ReadNamedFile(command.inputFile, "settings file", files, report);
  if (!bytes) return report.Status();
  CMenuCheck check = CheckMenu(*bytes, files);
  for (const CLineProblem& p : check.problems) {
    report.Problem(Shown(command.inputFile) + (p.lineNumber > 0 ? " line " + std::to_string(p.lineNumber) : "") + ": " +
                   Utf8FromCp932(p.what));
  }
  std::string name = Shown(platform::PathFromCp932(command.inputFile).filename());
  return WritePicture(RenderMenuSvg(check, name, LoadButtonPictures(check.settings, files)), command.outputFile,
                      files, report);
}

}  // namespace

int RunPreview(const std::vector<std::string>& arguments, const fs::path& programFolder) {
  CParsedCommand parsed = ParseCommandLine(arguments);
  if (!parsed.error.empty()) {
    PrintErrorLine("cadpreview: " + parsed.error + "\n(cadpreview --help tells how to use it)");
    return kPreviewUsage;
  }
  CReport report;
  // Every file of the program goes through this one access (paths as code
  // page 932 text, wide on Windows).
  CStdFileAccess files;
  switch (parsed.command.action) {
    case CPreviewCommand::Action::kHelp:
      return platform::WriteStandardText(platform::StandardStream::kOutput, kPreviewHelp) ? kPreviewDone
                                                                                         : kPreviewProblem;
    case CPreviewCommand::Action::kRun: return RunTool(parsed.command, programFolder, files, report);
    case CPreviewCommand::Action::kDraw: return DrawResult(parsed.command, files, report);
    case CPreviewCommand::Action::kMenu: return DrawMenu(parsed.command, files, report);
  }
  return kPreviewUsage;
}
