// A whole job of a tool, run in-process on bytes a fuzzer makes. The first
// line of the input holds the arguments after the program path, cut at each
// space; the rest is the selection file "temp.txt". An input without a line
// end is a run without a selection file.
#ifndef TESTS_FUZZ_TOOL_JOB_FUZZ_H_
#define TESTS_FUZZ_TOOL_JOB_FUZZ_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/tool_context.h"
#include "frame/tool_shell.h"
#include "tests/support/tool_fixture.h"

// The folder every run of the fuzzing process works in (it is emptied of the
// selection and result files before each run).
const CTempFolder& FuzzFolder();

// The arguments of a program run (program path first) from the first line of
// `input`; true and `selection` set to the rest when the input has a line
// end, else false.
bool SplitFuzzInput(const std::string& input, std::vector<std::string>& arguments, std::string& selection);

// Prepares FuzzFolder for a run: "temp.txt" holds `selection` when
// `hasSelection`, else is absent; no "jwc_temp.txt".
void PrepareFuzzFolder(bool hasSelection, const std::string& selection);

// Aborts, with the reason on standard error, when what the run left breaks a
// promise every tool keeps: a result file holds only lines ended by CR LF and
// no number that is infinite or not a number ("nan", "inf", "#IND" in any
// case), and is empty after a message that the result could not be computed
// or written.
void CheckFuzzRun(const std::vector<CCapturedMessage>& messages);

// Decides, given the prepared folder and the arguments, whether a job is
// small enough to run while fuzzing.
using FuzzJobFilter = bool (*)(CToolContext& context);

// Runs Document's job on `data` as the program would: no job when the
// arguments ask for none, nor when `isSmall` says the job is too large.
template <class Document>
int FuzzToolJob(const uint8_t* data, size_t size, FuzzJobFilter isSmall = nullptr) {
  std::vector<std::string> arguments;
  std::string selection;
  bool hasSelection = SplitFuzzInput(std::string(reinterpret_cast<const char*>(data), size), arguments, selection);
  if (!JobRuns(std::vector<std::string>(arguments.begin() + 1, arguments.end()))) return 0;
  PrepareFuzzFolder(hasSelection, selection);
  if (isSmall != nullptr) {
    CCapturingSink ignored;
    CToolContext probe(arguments, FuzzFolder().Path(), ignored);
    if (!isSmall(probe)) return 0;
  }
  CCapturingSink sink;
  CToolContext context(arguments, FuzzFolder().Path(), sink);
  Document document(context);
  RunDocumentJob(document, context);
  CheckFuzzRun(sink.m_messages);
  return 0;
}

#endif  // TESTS_FUZZ_TOOL_JOB_FUZZ_H_
