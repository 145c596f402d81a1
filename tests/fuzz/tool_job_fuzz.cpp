/*
 * Supports FuzzToolJob by splitting the input into arguments and a selection, resetting the shared
 * folder and checking what a run left. FuzzFolder is one folder for the whole process, so
 * PrepareFuzzFolder must come before each job and CheckFuzzRun after it.
 */
#include "tests/fuzz/tool_job_fuzz.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "frame/messages.h"
#include "tests/fuzz/broken_promise.h"

namespace {

// Lowercases through unsigned char, because std::tolower is undefined for negative char values;
// "NAN" matches "nan".
bool HoldsIgnoringCase(const std::string& text, const std::string& word) {
  auto equal = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  return std::search(text.begin(), text.end(), word.begin(), word.end(), equal) != text.end();
}

// Empty text passes. Otherwise the text must end in '\n', and each '\n' needs '\r' before it;
// "a\r\nb\n" fails at the second.
bool LinesEndInCrLf(const std::string& text) {
  if (!text.empty() && text.back() != '\n') return false;
  for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) {
    if (i == 0 || text[i - 1] != '\r') return false;
  }
  return true;
}

bool ReportsNoResult(const CCapturedMessage& message) {
  // The not-computable message must match exactly; the not-writable text may sit anywhere inside a
  // longer message.
  return message.text == messages::kNotComputable || message.text.find(messages::kFileNotWritable) != std::string::npos;
}

}  // namespace

const CTempFolder& FuzzFolder() {
  // Built on first call and shared by every later run.
  static const CTempFolder folder;
  return folder;
}

bool SplitFuzzInput(const std::string& input, std::vector<std::string>& arguments, std::string& selection) {
  size_t lineEnd = input.find('\n');
  std::string line = input.substr(0, lineEnd);
  // Argument 0 takes the program path's place; FuzzToolJob drops it before JobRuns.
  arguments.assign(1, "tool");
  size_t start = 0;
  // Each space cuts, so "a  b" gives "a", "", "b"; an empty line gives only "tool".
  while (!line.empty()) {
    size_t space = line.find(' ', start);
    arguments.push_back(line.substr(start, space == std::string::npos ? std::string::npos : space - start));
    if (space == std::string::npos) break;
    start = space + 1;
  }
  // Without a line end the arguments are still set, but `selection` is left untouched.
  if (lineEnd == std::string::npos) return false;
  selection = input.substr(lineEnd + 1);
  return true;
}

void PrepareFuzzFolder(bool hasSelection, const std::string& selection) {
  const CTempFolder& folder = FuzzFolder();
  std::error_code ignored;
  // The error_code overload keeps an absent file from throwing.
  std::filesystem::remove(folder.Path() + "jwc_temp.txt", ignored);
  std::filesystem::remove(folder.Path() + "temp.txt", ignored);
  if (hasSelection) folder.WriteFile("temp.txt", selection);
}

void CheckFuzzRun(const std::vector<CCapturedMessage>& messages) {
  const CTempFolder& folder = FuzzFolder();
  // A run that wrote no result file leaves nothing to check.
  if (!folder.Exists("jwc_temp.txt")) return;
  std::string result = folder.ReadFile("jwc_temp.txt");
  if (!LinesEndInCrLf(result)) BrokenPromise("every result line ends in CR LF");
  for (const char* word : {"nan", "inf", "#IND"}) {
    if (HoldsIgnoringCase(result, word)) BrokenPromise("no result line holds nan, inf or #IND");
  }
  bool noResult = std::any_of(messages.begin(), messages.end(), ReportsNoResult);
  if (noResult && !result.empty()) BrokenPromise("a result reported as not written is empty");
}
