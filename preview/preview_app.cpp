#include "preview/preview_app.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "dxf/dxf_reader.h"
#include "dxf/dxf_writer.h"
#include "frame/ascii_text.h"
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

// A path or an argument as the messages and pictures show it: UTF-8.
std::string Shown(const std::string& argument) { return ShownArgument(argument); }
std::string Shown(const fs::path& path) { return path.u8string(); }

// One line on standard error. Nothing is left to tell a failure to.
void PrintErrorLine(const std::string& line) {
  platform::WriteStandardText(platform::StandardStream::kError, line + "\n");
}

// Collects what the run says: on standard error at once, in the language
// the user reads; in the picture below the drawing, in English, so that the
// picture is the same everywhere; and whether anything went wrong.
class CReport {
 public:
  explicit CReport(platform::Language language) : m_language(language) {}

  // A problem of our own, "cadpreview: " before it.
  void Problem(const CText& text) {
    Note(text);
    m_failed = true;
  }
  // Something worth knowing that is no problem, "cadpreview: " before it.
  void Note(const CText& text) {
    PrintErrorLine("cadpreview: " + text.In(m_language));
    m_lines.push_back(text.In(platform::Language::kEnglish));
  }
  // A line the tool itself wrote, or one about the tool in brackets.
  void ToolMessage(const CText& text) {
    PrintErrorLine(text.In(m_language));
    m_lines.push_back(text.In(platform::Language::kEnglish));
  }
  void LineProblems(const std::string& fileName, const std::vector<CLineProblem>& problems) {
    for (const CLineProblem& p : problems) {
      Problem(InFile(fileName, static_cast<size_t>(p.lineNumber), Text(TextId::kLineSkipped, p.what)));
    }
  }
  void LineNotes(const std::string& fileName, const std::vector<CLineProblem>& notes) {
    for (const CLineProblem& n : notes) Note(InFile(fileName, static_cast<size_t>(n.lineNumber), n.what));
  }
  void Fail() { m_failed = true; }

  const std::vector<std::string>& Lines() const { return m_lines; }
  int Status() const { return m_failed ? kPreviewProblem : kPreviewDone; }

 private:
  platform::Language m_language;
  std::vector<std::string> m_lines;  // as the picture shows them
  bool m_failed = false;
};

std::vector<std::string> Utf8Captions(const CDrawing& drawing) {
  std::vector<std::string> captions;
  for (const std::string& caption : drawing.captions) captions.push_back(Utf8FromCp932(caption));
  return captions;
}

// The picture goes to its file whole, or leaves it empty (CFileAccess::WriteAll).
int WritePicture(const std::string& picture, const std::string& outputFile, CFileAccess& files, CReport& report) {
  if (outputFile.empty()) {
    if (!platform::WriteStandardText(platform::StandardStream::kOutput, picture)) {
      report.Problem(Text(TextId::kCannotWritePictureToOutput));
    }
  } else if (!files.WriteAll(outputFile, picture)) {
    report.Problem(Text(TextId::kCannotWritePicture, Shown(outputFile)));
  }
  return report.Status();
}

std::string Title(const fs::path& program, const std::vector<std::string>& arguments) {
  std::string title = Shown(program.filename());
  for (const std::string& argument : arguments) title += " " + Shown(argument);
  return title;
}

// The bytes of the file at `path`, or nullopt after the problem
// `cannotRead` ("cannot read the ... FILE").
std::optional<std::string> ReadNamedFile(const std::string& path, TextId cannotRead, CFileAccess& files,
                                         CReport& report) {
  std::string bytes;
  if (files.ReadAll(path, bytes)) return bytes;
  report.Problem(Text(cannotRead, Shown(path)));
  return std::nullopt;
}

bool IsDxfName(const std::string& path) {
  return LowerAscii(fs::path(path).extension().string()) == ".dxf";
}

// Whether the command draws a picture, which leaves out what it cannot
// show, rather than a DXF drawing, which holds every figure.
bool DrawsPicture(const CPreviewCommand& command) { return !IsDxfName(command.outputFile); }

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
  auto bytes = ReadNamedFile(command.dxfFile, TextId::kCannotReadDxf, files, report);
  if (!bytes) return std::nullopt;
  CDxfRead read = ReadDxfText(*bytes);
  if (read.failure) {
    report.Problem(InFile(Shown(command.dxfFile), 0, *read.failure));
    return std::nullopt;
  }
  CSelectionDescription description = command.description;
  CDxfTaken taken = TakeDxfSelection(read, command.dxfChoice, Shown(command.dxfFile), description);
  for (const CText& note : taken.notes) report.Note(note);
  for (const CText& problem : taken.problems) report.Problem(problem);
  if (!taken.usable) return std::nullopt;
  return SelectionText(description, PickedKeysOfProgram(program.filename().string()));
}

// The selection file's text as the command gives it, nullopt when it gives
// none (the folder's own temp.txt, if any, is then used) and after a problem.
std::optional<std::string> GivenSelection(const CPreviewCommand& command, const fs::path& program, CFileAccess& files,
                                          CReport& report) {
  if (!command.selectionFile.empty()) {
    return ReadNamedFile(command.selectionFile, TextId::kCannotReadSelection, files, report);
  }
  if (!command.dxfFile.empty()) return DxfSelection(command, program, files, report);
  if (command.description.Empty()) return std::nullopt;
  return SelectionText(command.description, PickedKeysOfProgram(program.filename().string()));
}

void SplitToolMessages(const std::string& errorText, CReport& report) {
  ForEachLine(errorText, [&report](std::string_view line) {
    if (!line.empty()) report.ToolMessage(CText::Verbatim(std::string(line)));
  });
}

// Makes `folder` ready for a run: the given selection in temp.txt, no old
// result that could pass for this run's. False after a problem.
bool PrepareFolder(const fs::path& folder, const std::optional<std::string>& selection, CFileAccess& files,
                   CReport& report) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (folder.empty() || !fs::is_directory(folder, error)) {
    report.Problem(Text(TextId::kCannotMakeRunFolder, Shown(folder)));
    return false;
  }
  // A result that stays could pass for this run's when the tool writes none.
  if (!fs::remove(folder / kResultFileName, error) && error) {
    report.Problem(Text(TextId::kCannotRemoveOldResult, Shown(folder / kResultFileName)));
    return false;
  }
  const std::string selectionPath = platform::Cp932FromPath(folder / kSelectionFileName);
  if (selection && !files.WriteAll(selectionPath, *selection)) {
    report.Problem(Text(TextId::kCannotWriteSelection, Shown(selectionPath)));
    return false;
  }
  return true;
}

// What was read of a file, its lines named after `fileName`: those not
// read as problems, and, for a picture, those it leaves out as notes (they
// are no fault of the file's: a DXF drawing holds them).
void ReportLines(const CReadDrawing& read, const std::string& fileName, const CPreviewCommand& command,
                 CReport& report) {
  report.LineProblems(fileName, read.problems);
  if (DrawsPicture(command)) report.LineNotes(fileName, read.undrawable);
}

// The selection's bytes into the picture.
void DrawSelection(const std::string& bytes, const std::string& fileName, const CPreviewCommand& command,
                   CPicture& picture, CReport& report) {
  CReadDrawing read = ReadSelectionText(bytes);
  ReportLines(read, fileName, command, report);
  picture.selection = std::move(read.drawing);
}

// The result's bytes into the picture, with its messages as the caption.
void DrawResultText(const std::string& bytes, const std::string& fileName, const CPreviewCommand& command,
                    CPicture& picture, CReport& report) {
  CReadDrawing read = ReadResultText(bytes);
  ReportLines(read, fileName, command, report);
  picture.result = std::move(read.drawing);
  picture.captions = Utf8Captions(picture.result);
}

// The picture of a finished run from what it left in `folder`.
CPicture PictureOfRun(const fs::path& folder, const fs::path& program, const CPreviewCommand& command,
                      const platform::CProgramRun& run, CFileAccess& files, CReport& report) {
  CPicture picture;
  picture.title = Title(program, command.toolArguments);
  std::string bytes;
  if (files.ReadAll(platform::Cp932FromPath(folder / kSelectionFileName), bytes)) {
    DrawSelection(bytes, kSelectionFileName, command, picture, report);
  }
  if (files.ReadAll(platform::Cp932FromPath(folder / kResultFileName), bytes)) {
    DrawResultText(bytes, kResultFileName, command, picture, report);
  } else if (run.exitStatus == 0) {
    report.Problem(Text(TextId::kToolWroteNoResult, Shown(program.filename())));
  } else {
    report.ToolMessage(Text(TextId::kToolLeftNoResult));
  }
  picture.messages = report.Lines();
  return picture;
}

int RunTool(const CPreviewCommand& command, const fs::path& programFolder, CFileAccess& files,
            CReport& report) {
  const fs::path program = ProgramFile(command.program, programFolder, platform::ProgramFileSuffix());
  std::error_code error;
  if (!fs::is_regular_file(program, error)) {
    report.Problem(Text(TextId::kNoProgram, Shown(command.program), Shown(program)));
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
    report.Problem(Text(TextId::kCannotStart, Shown(program)));
    return report.Status();
  }
  SplitToolMessages(run.errorText, report);
  if (run.exitStatus != 0) {
    report.Fail();
    report.ToolMessage(Text(TextId::kToolEndedWithStatus, Shown(program.filename()), run.exitStatus));
  }
  CPicture picture = PictureOfRun(folder, program, command, run, files, report);
  return WritePicture(OutputText(picture, ToolLayerName(command.program), command.outputFile), command.outputFile,
                      files, report);
}

int DrawResult(const CPreviewCommand& command, CFileAccess& files, CReport& report) {
  CPicture picture;
  picture.title = Shown(platform::PathFromCp932(command.inputFile).filename());
  auto result = ReadNamedFile(command.inputFile, TextId::kCannotReadResult, files, report);
  if (!result) return report.Status();
  if (!command.selectionFile.empty()) {
    auto selection = ReadNamedFile(command.selectionFile, TextId::kCannotReadSelection, files, report);
    if (!selection) return report.Status();
    DrawSelection(*selection, Shown(command.selectionFile), command, picture, report);
  }
  DrawResultText(*result, Shown(command.inputFile), command, picture, report);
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
  auto bytes = ReadNamedFile(command.inputFile, TextId::kCannotReadSettings, files, report);
  if (!bytes) return report.Status();
  CMenuCheck check = CheckMenu(*bytes, files);
  for (const CLineProblem& p : check.problems) {
    report.Problem(InFile(Shown(command.inputFile), static_cast<size_t>(p.lineNumber), p.what));
  }
  std::string name = Shown(platform::PathFromCp932(command.inputFile).filename());
  return WritePicture(RenderMenuSvg(check, name, LoadButtonPictures(check.settings, files)), command.outputFile,
                      files, report);
}

}  // namespace

int RunPreview(const std::vector<std::string>& arguments, const fs::path& programFolder,
               platform::Language language) {
  CParsedCommand parsed = ParseCommandLine(arguments);
  if (parsed.error) {
    PrintErrorLine("cadpreview: " + parsed.error->In(language) + "\n" + Text(TextId::kUsageHint).In(language));
    return kPreviewUsage;
  }
  CReport report(language);
  // Every file of the program goes through this one access (paths as code
  // page 932 text, wide on Windows).
  CStdFileAccess files;
  switch (parsed.command.action) {
    case CPreviewCommand::Action::kHelp:
      return platform::WriteStandardText(platform::StandardStream::kOutput, Text(TextId::kHelp).In(language))
                 ? kPreviewDone
                 : kPreviewProblem;
    case CPreviewCommand::Action::kRun: return RunTool(parsed.command, programFolder, files, report);
    case CPreviewCommand::Action::kDraw: return DrawResult(parsed.command, files, report);
    case CPreviewCommand::Action::kMenu: return DrawMenu(parsed.command, files, report);
  }
  return kPreviewUsage;
}
