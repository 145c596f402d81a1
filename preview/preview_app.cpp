#include "preview/preview_app.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "dxf/dxf_reader.h"
#include "dxf/dxf_writer.h"
#include "encoding/cp932_text.h"
#include "frame/file_access.h"
#include "frame/result_file.h"
#include "frame/scratch_folder.h"
#include "frame/selection_file.h"
#include "frame/text_lines.h"
#include "platform/platform.h"
#include "preview/command_line.h"
#include "preview/drawing.h"
#include "preview/dxf_exchange.h"
#include "preview/menu_preview.h"
#include "preview/run_picture.h"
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
  // What a run's drawing told; its notes of figures left out of a picture
  // only where a picture is drawn (a DXF drawing holds every figure).
  void Tell(const std::vector<CToldLine>& told, bool drawsPicture) {
    for (const CToldLine& line : told) {
      switch (line.kind) {
        case CToldLine::Kind::kProblem:
          Problem(line.text);
          break;
        case CToldLine::Kind::kNote:
          if (drawsPicture) Note(line.text);
          break;
        case CToldLine::Kind::kTool:
          ToolMessage(line.text);
          break;
      }
    }
  }
  void Fail() { m_failed = true; }

  const std::vector<std::string>& Lines() const { return m_lines; }
  int Status() const { return m_failed ? kPreviewProblem : kPreviewDone; }

 private:
  platform::Language m_language;
  std::vector<std::string> m_lines;  // as the picture shows them
  bool m_failed = false;
};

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

bool IsDxfName(const std::string& path) { return LowerAscii(fs::path(path).extension().string()) == ".dxf"; }

// Whether the command draws a picture, which leaves out what it cannot
// show, rather than a DXF drawing, which holds every figure.
bool DrawsPicture(const CPreviewCommand& command) { return !IsDxfName(command.outputFile); }

// What a picture is written as: DXF when its file's name ends in ".dxf",
// with the result's figures on `toolLayer`; else the SVG picture.
// The picture is taken: once its figures are in the DXF drawing, they are
// let go before the drawing's text is made.
std::string OutputText(CPicture picture, const std::string& toolLayer, const std::string& outputFile) {
  if (!IsDxfName(outputFile)) return RenderSvg(picture);
  const CDxfDrawing dxf = DxfOfRun(picture.selection, picture.result, toolLayer);
  picture = CPicture();
  return DxfText(dxf);
}

// The selection file's text from the DXF drawing and the description of
// the command, nullopt after a problem that leaves nothing to run on.
std::optional<std::string> DxfSelection(const CPreviewCommand& command, const fs::path& program, CFileAccess& files,
                                        CReport& report) {
  CSelectionDescription description = command.description;
  {
    // Each stage's input is let go once the next holds what it needs: the
    // file's bytes once read, the drawing once its elements are taken.
    auto bytes = ReadNamedFile(command.dxfFile, TextId::kCannotReadDxf, files, report);
    if (!bytes) return std::nullopt;
    CDxfRead read = ReadDxfText(*bytes);
    bytes.reset();
    if (read.failure) {
      report.Problem(InFile(Shown(command.dxfFile), 0, *read.failure));
      return std::nullopt;
    }
    CDxfTaken taken = TakeDxfSelection(read, command.dxfChoice, Shown(command.dxfFile), description);
    for (const CText& note : taken.notes) report.Note(note);
    for (const CText& problem : taken.problems) report.Problem(problem);
    if (!taken.usable) return std::nullopt;
  }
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

// What a finished run left in `folder`.
CFinishedRun FinishedRun(const fs::path& folder, const fs::path& program, const platform::CProgramRun& run,
                         CFileAccess& files) {
  CFinishedRun finished;
  finished.programName = Shown(program.filename());
  std::string bytes;
  if (files.ReadAll(platform::Cp932FromPath(folder / kSelectionFileName), bytes)) finished.selection = bytes;
  if (files.ReadAll(platform::Cp932FromPath(folder / kResultFileName), bytes)) finished.result = bytes;
  finished.errorText = run.errorText;
  finished.exitStatus = run.exitStatus;
  return finished;
}

int RunTool(const CPreviewCommand& command, const fs::path& programFolder, CFileAccess& files, CReport& report) {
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
  selection.reset();  // in temp.txt now, and read back from there for the picture

  platform::CProgramRun run =
      platform::RunProgram(platform::Cp932FromPath(program), command.toolArguments, platform::Cp932FromPath(folder));
  if (!run.started) {
    report.Problem(Text(TextId::kCannotStart, Shown(program)));
    return report.Status();
  }
  CPicture picture;
  picture.title = Title(program, command.toolArguments);
  report.Tell(DrawFinishedRun(FinishedRun(folder, program, run, files), picture), DrawsPicture(command));
  if (run.exitStatus != 0) report.Fail();
  picture.messages = report.Lines();
  return WritePicture(OutputText(std::move(picture), ToolLayerName(command.program), command.outputFile),
                      command.outputFile, files, report);
}

int DrawResult(const CPreviewCommand& command, CFileAccess& files, CReport& report) {
  CPicture picture;
  picture.title = Shown(platform::PathFromCp932(command.inputFile).filename());
  auto result = ReadNamedFile(command.inputFile, TextId::kCannotReadResult, files, report);
  if (!result) return report.Status();
  std::vector<CToldLine> told;
  if (!command.selectionFile.empty()) {
    auto selection = ReadNamedFile(command.selectionFile, TextId::kCannotReadSelection, files, report);
    if (!selection) return report.Status();
    DrawSelectionBytes(*selection, Shown(command.selectionFile), picture, told);
  }
  DrawResultBytes(*result, Shown(command.inputFile), picture, told);
  report.Tell(told, DrawsPicture(command));
  picture.messages = report.Lines();
  return WritePicture(OutputText(std::move(picture), "result", command.outputFile), command.outputFile, files, report);
}

// Picture and command paths are taken from the current folder, as the menu
// takes them from the folder it runs in, and a picture found nowhere there
// from the settings file's folder, as the menu looks for it there too.
int DrawMenu(const CPreviewCommand& command, CFileAccess& files, CReport& report) {
  auto bytes = ReadNamedFile(command.inputFile, TextId::kCannotReadSettings, files, report);
  if (!bytes) return report.Status();
  const std::string settingsFolder = SettingsFolder(platform::PathFromCp932(command.inputFile));
  CMenuCheck check = CheckMenu(*bytes, files, settingsFolder);
  for (const CLineProblem& p : check.problems) {
    report.Problem(InFile(Shown(command.inputFile), static_cast<size_t>(p.lineNumber), p.what));
  }
  std::string name = Shown(platform::PathFromCp932(command.inputFile).filename());
  return WritePicture(RenderMenuSvg(check, name, LoadButtonPictures(check.settings, files, settingsFolder)),
                      command.outputFile, files, report);
}

}  // namespace

int RunPreview(const std::vector<std::string>& arguments, const fs::path& programFolder, platform::Language language) {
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
    case CPreviewCommand::Action::kVersion:
      // TOOLS_VERSION: the suite's version, which the build defines (cmake/SourceVersion.cmake).
      return platform::WriteStandardText(platform::StandardStream::kOutput, "CadTools " TOOLS_VERSION "\n")
                 ? kPreviewDone
                 : kPreviewProblem;
    case CPreviewCommand::Action::kRun:
      return RunTool(parsed.command, programFolder, files, report);
    case CPreviewCommand::Action::kDraw:
      return DrawResult(parsed.command, files, report);
    case CPreviewCommand::Action::kMenu:
      return DrawMenu(parsed.command, files, report);
  }
  return kPreviewUsage;
}
