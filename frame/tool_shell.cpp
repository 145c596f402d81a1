/*
 * Decides from the switches whether a tool's job runs, and runs a document's job. Afterwards
 * EmptyResultUnlessCreated creates and closes an empty result file only when the context never
 * noted one.
 */
#include "frame/tool_shell.h"

#include "encoding/cp932_text.h"
#include "frame/result_file.h"

namespace {

bool IsFrameworkSwitch(const std::string& name) {
  return name == "p" || name == "pt" || name == "dde" || EqualsIgnoringAsciiCase(name, "Unregister") ||
         EqualsIgnoringAsciiCase(name, "Unregserver") || EqualsIgnoringAsciiCase(name, "Embedding") ||
         EqualsIgnoringAsciiCase(name, "Automation");
}

}  // namespace

bool JobRuns(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    // An empty argument counts as a non-switch, so it also stops the job; the name is checked
    // without its leading sign.
    bool isSwitch = !argument.empty() && (argument[0] == '/' || argument[0] == '-');
    if (!isSwitch) return false;
    if (IsFrameworkSwitch(argument.substr(1))) return false;
  }
  return true;
}

void RunDocumentJob(CDocument& document, CToolContext& context) {
  document.OnNewDocument();
  EmptyResultUnlessCreated(context);
}

void EmptyResultUnlessCreated(CToolContext& context) {
  if (context.ResultFileCreated()) return;
  CResultFile emptied(context);
  if (emptied.Create()) emptied.Close();
}

void CMessageBoxSink::ShowMessage(const std::string& text, platform::MessageIcon icon) {
  platform::ShowMessageBox(m_caption, text, icon);
}
