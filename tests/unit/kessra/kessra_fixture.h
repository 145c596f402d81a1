// A Kessra document on a temporary folder, for tests that run its stages one
// by one and look at the model between them.
#ifndef TESTS_UNIT_KESSRA_KESSRA_FIXTURE_H_
#define TESTS_UNIT_KESSRA_KESSRA_FIXTURE_H_

#include <memory>
#include <string>
#include <vector>

#include "kessra/kessra_doc.h"
#include "tests/support/tool_fixture.h"

class CKessraFixture {
 public:
  // `options` are the arguments after the program path; "temp.txt" holds
  // `selection` (no file when it is nullptr).
  CKessraFixture(const std::vector<std::string>& options, const char* selection) {
    if (selection != nullptr) m_folder.WriteFile("temp.txt", selection);
    std::vector<std::string> arguments{"kessra"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    m_context = std::make_unique<CToolContext>(arguments, m_folder.Path(), m_sink);
    m_doc = std::make_unique<CKessraDoc>(*m_context);
  }

  CKessraDoc& Doc() { return *m_doc; }
  const std::vector<CapturedMessage>& Messages() const { return m_sink.m_messages; }
  bool ResultExists() const { return m_folder.Exists("jwc_temp.txt"); }

  // Runs ReadSelection, ChainPath and, unless the chaining stopped the job,
  // LayOutPoints.
  void ReadChainAndLayOut() {
    m_doc->ReadSelection();
    m_doc->ChainPath();
    if (m_doc->m_stop == 0) m_doc->LayOutPoints();
  }

 private:
  CTempFolder m_folder;
  CCapturingSink m_sink;
  std::unique_ptr<CToolContext> m_context;
  std::unique_ptr<CKessraDoc> m_doc;
};

#endif  // TESTS_UNIT_KESSRA_KESSRA_FIXTURE_H_
