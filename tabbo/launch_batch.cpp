#include "tabbo/launch_batch.h"

#include "tabbo/tabbo_messages.h"

namespace {

// "@REM 外変  フォルダ移動用　BAT": two ASCII spaces after "外変", an
// ideographic space before "BAT".
constexpr char kFirstLine[] =
    "\x40\x52\x45\x4d\x20\x8a\x4f\x95\xcf\x20\x20\x83\x74\x83\x48\x83\x8b\x83\x5f\x88\xda\x93\xae"
    "\x97\x70\x81\x40\x42\x41\x54\r\n";

constexpr char kHead[] = "@echo off\r\ngoto do1\r\nREM\r\nREM #jww\r\nREM #cd\r\nREM #h0\r\n";
constexpr char kTail[] = "REM #e\r\n:do1\r\nEND\r\n";

std::string BatchText(const std::string* command) {
  std::string text = std::string(kFirstLine) + kHead;
  if (command != nullptr) text += "REM #h/" + *command + "\r\n";
  return text + kTail;
}

// Whether `bytes`, what an earlier run left, can start nothing.
bool HoldsNoCommand(const std::string& bytes) { return bytes.empty() || bytes == BatchText(nullptr); }

BatchWrite WriteBatch(CFileAccess& files, const std::string& text) {
  if (files.WriteAll(kLaunchBatchName, text)) return BatchWrite::kWritten;
  if (files.RemoveFile(kLaunchBatchName)) return BatchWrite::kNoCommandLeft;
  // A file that cannot be removed (in use, or protected) may still be
  // harmless: an earlier cancel form, or emptied by the failed write.
  std::string earlier;
  if (files.ReadAll(kLaunchBatchName, earlier) && HoldsNoCommand(earlier)) return BatchWrite::kNoCommandLeft;
  return BatchWrite::kEarlierFileLeft;
}

}  // namespace

std::string LaunchBatchText(const std::string& command) { return BatchText(&command); }

std::string CancelBatchText() { return BatchText(nullptr); }

BatchWrite WriteLaunchBatch(CFileAccess& files, const std::string& command) {
  return WriteBatch(files, LaunchBatchText(command));
}

BatchWrite WriteLaunchBatch(CFileAccess& files) { return WriteBatch(files, CancelBatchText()); }

std::string LaunchBatchProblemText(BatchWrite result) {
  switch (result) {
    case BatchWrite::kWritten:
      break;
    case BatchWrite::kNoCommandLeft:
      return messages::FileNotWritableText(kLaunchBatchName);
    case BatchWrite::kEarlierFileLeft:
      return tabbo_messages::EarlierBatchLeftText(kLaunchBatchName);
  }
  return std::string();
}
