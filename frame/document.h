// The base of every tool's document: the job runs in OnNewDocument as a fixed
// sequence of stages that pass their data through the document's members.
//
// The rules every job follows:
// - The command-line options are read in one stage, ReadOptions; no other
//   stage looks at the arguments.
// - A stage that can end the job returns a StageResult: kStop after it has
//   shown why, and the job then ends at once. Stages that never end the job
//   return what they compute, or nothing.
// - Writers only write: what they need beyond the model (scaled lengths,
//   turned points) they compute as local values.
#ifndef FRAME_DOCUMENT_H_
#define FRAME_DOCUMENT_H_

#include "frame/tool_context.h"

// What a stage tells the job: go on with the next stage, or stop here.
enum class [[nodiscard]] StageResult{kGoOn, kStop};

class CDocument {
 public:
  explicit CDocument(CToolContext& context) : m_context(context) {}
  virtual ~CDocument() = default;
  CDocument(const CDocument&) = delete;
  CDocument& operator=(const CDocument&) = delete;

  // Runs the tool's whole job. Every problem is shown as a message through
  // the context; whether one was shown is the job's outcome.
  virtual void OnNewDocument() = 0;

 protected:
  CToolContext& Context() { return m_context; }

 private:
  CToolContext& m_context;
};

#endif  // FRAME_DOCUMENT_H_
