#include "frame/selection_file.h"

#include <fstream>

#include "frame/messages.h"

bool ReadSelectionFile(CToolContext& context, CFieldList& fields, const SelectionLineHandler& onLine) {
  std::ifstream file(context.PathOf(kSelectionFileName), std::ios::binary);
  bool ok = file.is_open();
  if (ok) {
    std::string line;
    while (std::getline(file, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      fields.SplitFields(line, " ");
      onLine(line, fields);
    }
    ok = !file.bad();  // a folder named temp.txt opens but cannot be read
  }
  if (!ok) {
    context.ShowMessage(messages::FileMissingText(kSelectionFileName), platform::MessageIcon::kError);
  }
  return ok;
}

std::uint64_t SelectionFileSize(const CToolContext& context) {
  std::ifstream file(context.PathOf(kSelectionFileName), std::ios::binary | std::ios::ate);
  if (!file.is_open()) return 0;
  std::streamoff size = file.tellg();
  // A folder named temp.txt opens, and may tell any size, but cannot be read.
  file.seekg(0);
  if (size <= 0 || file.peek() == std::ifstream::traits_type::eof()) return 0;
  return static_cast<std::uint64_t>(size);
}
