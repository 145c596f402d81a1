// The run-once shell of the four tools: read the arguments, run the document's
// job once, end. A tool's main is one call of RunTool.
#ifndef FRAME_TOOL_SHELL_H_
#define FRAME_TOOL_SHELL_H_

#include <string>
#include <utility>
#include <vector>

#include "frame/document.h"
#include "frame/tool_context.h"
#include "platform/platform.h"

// Whether the command line asks for the job. `arguments` are those after the
// program path. Any argument that does not begin with "/" or "-" names a
// document to open instead, and the switches "p", "pt", "dde" (exact case),
// "Unregister", "Unregserver", "Embedding" and "Automation" (any case) ask
// for something else: then no job runs. No argument at all runs the job.
bool JobRuns(const std::vector<std::string>& arguments);

// Runs `document`'s job once in `context`, then EmptyResultUnlessCreated.
void RunDocumentJob(CDocument& document, CToolContext& context);

// Every start of a tool leaves its own result or an empty result file: a run
// that ends before its writing stage (a wrong option, a stop, no job at all)
// empties an earlier run's file, as a job with nothing to draw does, so that
// the host never draws an earlier result as this run's. When even that
// cannot be done, the result file's message says so.
void EmptyResultUnlessCreated(CToolContext& context);

// Sends messages to the platform's message box, captioned with the program's name.
class CMessageBoxSink : public CMessageSink {
 public:
  explicit CMessageBoxSink(std::string caption) : m_caption(std::move(caption)) {}
  void ShowMessage(const std::string& text, platform::MessageIcon icon) override;

 private:
  std::string m_caption;
};

// Runs the job of a Document (constructed from a CToolContext) when the
// command line asks for it, in the current directory, with messages in
// message boxes captioned `caption`; a command line that asks for no job
// reads nothing and only empties the result file. Returns the exit status:
// 0 when no message was shown, 1 when one was.
template <class Document>
int RunTool(const char* caption, int argc, char** argv) {
  std::vector<std::string> arguments(argv, argv + argc);
  const bool jobRuns = JobRuns(std::vector<std::string>(arguments.begin() + (argc > 0 ? 1 : 0), arguments.end()));
  platform::PrepareFileWriting();
  CMessageBoxSink sink(caption);
  CToolContext context(arguments, std::string(), sink);
  if (jobRuns) {
    Document document(context);
    RunDocumentJob(document, context);
  } else {
    EmptyResultUnlessCreated(context);
  }
  return context.MessageShown() ? 1 : 0;
}

#endif  // FRAME_TOOL_SHELL_H_
