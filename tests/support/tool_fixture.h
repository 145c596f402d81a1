// Runs a tool's document in-process on a temporary folder and captures its
// messages, so tests check a job without starting a program.
#ifndef TESTS_SUPPORT_TOOL_FIXTURE_H_
#define TESTS_SUPPORT_TOOL_FIXTURE_H_

#include <string>
#include <utility>
#include <vector>

#include "frame/tool_context.h"

struct CapturedMessage {
  std::string text;
  MessageIcon icon;
};

class CCapturingSink : public CMessageSink {
 public:
  void ShowMessage(const std::string& text, MessageIcon icon) override {
    m_messages.push_back({text, icon});
  }
  std::vector<CapturedMessage> m_messages;
};

// A fresh temporary folder, removed with everything in it at destruction.
class CTempFolder {
 public:
  CTempFolder();
  ~CTempFolder();
  CTempFolder(const CTempFolder&) = delete;
  CTempFolder& operator=(const CTempFolder&) = delete;

  // The folder path, ending in a separator.
  const std::string& Path() const { return m_path; }
  void WriteFile(const std::string& name, const std::string& bytes) const;
  // The bytes of a file, and whether it exists.
  std::string ReadFile(const std::string& name) const;
  bool Exists(const std::string& name) const;

 private:
  std::string m_path;
};

// The outcome of one job.
struct JobRun {
  std::vector<CapturedMessage> messages;
  bool resultExists = false;
  std::string result;  // bytes of jwc_temp.txt
};

// Runs Document's job with `options` (the arguments after the program path)
// on a folder whose "temp.txt" holds `selection` (no file when `selection` is
// nullptr). `prepare` may add files to the folder first.
template <class Document>
JobRun RunJob(const std::vector<std::string>& options, const char* selection,
              void (*prepare)(const CTempFolder&) = nullptr) {
  CTempFolder folder;
  if (selection != nullptr) folder.WriteFile("temp.txt", selection);
  if (prepare != nullptr) prepare(folder);
  std::vector<std::string> arguments{"tool"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  CCapturingSink sink;
  CToolContext context(arguments, folder.Path(), sink);
  Document document(context);
  document.OnNewDocument();
  JobRun run;
  run.messages = std::move(sink.m_messages);
  run.resultExists = folder.Exists("jwc_temp.txt");
  if (run.resultExists) run.result = folder.ReadFile("jwc_temp.txt");
  return run;
}

#endif  // TESTS_SUPPORT_TOOL_FIXTURE_H_
