// Tabbo's settings reader and the menu checker that watches it read, on bytes
// a fuzzer makes: every line is applied, none may reach outside the model.
#include <cstdint>
#include <string>

#include "frame/file_access.h"
#include "tabbo/menu_check.h"
#include "tabbo/menu_settings.h"
#include "tests/fuzz/broken_promise.h"

namespace {

// The checker asks for the pictures and command files the text names; the
// fuzzer's text names none that exist.
class CNoFiles : public CFileAccess {
 public:
  bool Exists(const std::string&) override { return false; }
  bool FileSize(const std::string&, std::uint64_t&) override { return false; }
  bool ReadAll(const std::string&, std::string& bytes) override {
    bytes.clear();
    return false;
  }
  bool WriteAll(const std::string&, const std::string&) override { return false; }
  bool RemoveFile(const std::string&) override { return true; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  ReadSettingsText(text, kDefaultButtonFace, [](int, const CSettingsLineResult&, const CSettingsReader& reader) {
    int button = reader.CurrentButton();
    if (button < -1 || button >= kEntryCount) {
      BrokenPromise("the current button is -1 or an entry");
    }
  });
  CNoFiles files;
  CheckMenu(text, files);
  return 0;
}
