#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "preview/preview_app.h"

int main(int argc, char* argv[]) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  platform::PrepareFileWriting();
  // Argument 0 holds no folder when the shell found the program on PATH; it
  // is the fallback only where the system cannot tell.
  std::filesystem::path self = platform::OwnProgramPath();
  if (self.empty() && argc > 0) self = argv[0];
  return RunPreview(arguments, self.parent_path(), platform::UserLanguage());
}
