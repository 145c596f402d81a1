#include <string>
#include <vector>

#include "preview/preview_app.h"

int main(int argc, char* argv[]) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return RunPreview(arguments, argc > 0 ? argv[0] : "");
}
