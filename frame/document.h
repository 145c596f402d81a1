// The base of every tool's document: the job runs in OnNewDocument as a fixed
// sequence of stages that pass their data through the document's members.
#ifndef FRAME_DOCUMENT_H_
#define FRAME_DOCUMENT_H_

#include "frame/tool_context.h"

class CDocument {
 public:
  explicit CDocument(CToolContext& context) : m_context(context) {}
  virtual ~CDocument() = default;
  CDocument(const CDocument&) = delete;
  CDocument& operator=(const CDocument&) = delete;

  // Runs the tool's whole job. Stages report their own failures as messages;
  // the result is false only when the job could not start.
  virtual bool OnNewDocument() = 0;

 protected:
  CToolContext& Context() { return m_context; }

 private:
  CToolContext& m_context;
};

#endif  // FRAME_DOCUMENT_H_
