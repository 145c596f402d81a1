#include "frame/tool_shell.h"

#include <cctype>

#include "frame/result_file.h"

namespace {

bool EqualsIgnoringCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return i == a.size() && b[i] == '\0';
}

bool IsFrameworkSwitch(const std::string& name) {
  return name == "p" || name == "pt" || name == "dde" || EqualsIgnoringCase(name, "Unregister") ||
         EqualsIgnoringCase(name, "Unregserver") || EqualsIgnoringCase(name, "Embedding") ||
         EqualsIgnoringCase(name, "Automation");
}

}  // namespace

bool JobRuns(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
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
