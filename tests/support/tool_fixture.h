// Runs a tool's document in-process on a temporary folder and captures its
// messages, so tests check a job without starting a program.
#ifndef TESTS_SUPPORT_TOOL_FIXTURE_H_
#define TESTS_SUPPORT_TOOL_FIXTURE_H_

#include <string>
#include <vector>

#include "frame/scratch_folder.h"
#include "frame/tool_context.h"
#include "frame/tool_shell.h"

struct CCapturedMessage {
  std::string text;
  platform::MessageIcon icon;
};

class CCapturingSink : public CMessageSink {
 public:
  void ShowMessage(const std::string& text, platform::MessageIcon icon) override { m_messages.push_back({text, icon}); }
  std::vector<CCapturedMessage> m_messages;
};

// A fresh scratch folder for a test, removed with everything in it at
// destruction, with plain access to its files.
class CTempFolder {
 public:
  // Throws std::runtime_error when no folder can be made.
  CTempFolder();

  // The folder path, ending in a separator.
  const std::string& Path() const { return m_path; }
  void WriteFile(const std::string& name, const std::string& bytes) const;
  // The bytes of a file, and whether it exists.
  std::string ReadFile(const std::string& name) const;
  bool Exists(const std::string& name) const;

 private:
  CScratchFolder m_folder;
  std::string m_path;
};

// One job of Document's tool on a fresh temporary folder, for tests that
// run its stages one by one and look at the model between them, or run the
// whole job.
template <class Document>
class CJobFixture {
 public:
  // `options` are the arguments after the program path; "temp.txt" holds
  // `selection` (no file when it is nullptr).
  CJobFixture(const std::vector<std::string>& options, const char* selection)
      : m_context(WithProgramPath(options), m_folder.Path(), m_sink), m_doc(m_context) {
    if (selection != nullptr) m_folder.WriteFile("temp.txt", selection);
  }

  Document& Doc() { return m_doc; }
  // Runs the whole job as the program does.
  void RunWholeJob() { RunDocumentJob(m_doc, m_context); }
  const CTempFolder& Folder() const { return m_folder; }
  const std::vector<CCapturedMessage>& Messages() const { return m_sink.m_messages; }
  bool ResultExists() const { return m_folder.Exists("jwc_temp.txt"); }
  // The bytes of "jwc_temp.txt"; empty text when there is none.
  std::string Result() const { return m_folder.ReadFile("jwc_temp.txt"); }

 private:
  static std::vector<std::string> WithProgramPath(const std::vector<std::string>& options) {
    std::vector<std::string> arguments{"tool"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
  }

  CTempFolder m_folder;
  CCapturingSink m_sink;
  CToolContext m_context;
  Document m_doc;
};

// The outcome of one job.
struct CJobRun {
  std::vector<CCapturedMessage> messages;
  bool resultExists = false;
  std::string result;  // bytes of jwc_temp.txt
};

// Runs Document's whole job with `options` (the arguments after the program
// path) on a folder whose "temp.txt" holds `selection` (no file when
// `selection` is nullptr). `prepare` may add files to the folder first.
template <class Document>
CJobRun RunJob(const std::vector<std::string>& options, const char* selection,
               void (*prepare)(const CTempFolder&) = nullptr) {
  CJobFixture<Document> job(options, selection);
  if (prepare != nullptr) prepare(job.Folder());
  job.RunWholeJob();
  return CJobRun{job.Messages(), job.ResultExists(), job.Result()};
}

#endif  // TESTS_SUPPORT_TOOL_FIXTURE_H_
