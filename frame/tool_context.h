// What a tool's document sees of the world it runs in: its command-line
// arguments, the folder of its selection and result files, and the place
// its messages go. Programs get the real ones from the shell; tests make
// their own, so a document's stages run in-process on a temporary folder.
#ifndef FRAME_TOOL_CONTEXT_H_
#define FRAME_TOOL_CONTEXT_H_

#include <string>
#include <vector>

#include "platform/platform.h"

// Receives the modal messages of a job.
class CMessageSink {
 public:
  virtual ~CMessageSink() = default;
  virtual void ShowMessage(const std::string& text, platform::MessageIcon icon) = 0;
};

class CToolContext {
 public:
  // `arguments` holds the program path first, like the argument vector;
  // `directory` is "" for the current directory, else a folder path ending
  // in a separator.
  CToolContext(std::vector<std::string> arguments, std::string directory, CMessageSink& sink);

  // The number of arguments including the program path.
  int ArgumentCount() const { return static_cast<int>(m_arguments.size()); }
  // Argument `index` (0 is the program path); empty text when absent.
  std::string Argument(int index) const;

  // The path by which the file `name` of the working folder is opened.
  std::string PathOf(const std::string& name) const { return m_directory + name; }

  // Shows a message (code page 932 text) and remembers that one was shown.
  void ShowMessage(const std::string& text, platform::MessageIcon icon);
  bool MessageShown() const { return m_messageShown; }

  // Whether the job reached its writing stage: the result file was created,
  // or its creation failed and said so.
  void NoteResultFileCreated() { m_resultFileCreated = true; }
  bool ResultFileCreated() const { return m_resultFileCreated; }

 private:
  std::vector<std::string> m_arguments;
  std::string m_directory;
  CMessageSink& m_sink;
  bool m_messageShown = false;
  bool m_resultFileCreated = false;
};

#endif  // FRAME_TOOL_CONTEXT_H_
