/*
 * Keeps a job's arguments, working folder and message sink, and records whether any message was
 * shown, which the caller turns into an exit status.
 */
#include "frame/tool_context.h"

#include <utility>

CToolContext::CToolContext(std::vector<std::string> arguments, std::string directory, CMessageSink& sink)
    : m_arguments(std::move(arguments)), m_directory(std::move(directory)), m_sink(sink) {}

std::string CToolContext::Argument(int index) const {
  // An index out of range, negative included, gives empty text rather than failing.
  if (index < 0 || index >= ArgumentCount()) return std::string();
  return m_arguments[static_cast<size_t>(index)];
}

void CToolContext::ShowMessage(const std::string& text, platform::MessageIcon icon) {
  m_messageShown = true;
  m_sink.ShowMessage(text, icon);
}
