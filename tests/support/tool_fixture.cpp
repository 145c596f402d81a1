#include "tests/support/tool_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

CTempFolder::CTempFolder() {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = fs::temp_directory_path() / ("tooltest-" + std::to_string(random()));
    if (fs::create_directory(candidate)) {
      m_path = candidate.string() + "/";
      return;
    }
  }
  throw std::runtime_error("no temporary folder");
}

CTempFolder::~CTempFolder() {
  std::error_code ignored;
  fs::remove_all(m_path, ignored);
}

void CTempFolder::WriteFile(const std::string& name, const std::string& bytes) const {
  std::ofstream(m_path + name, std::ios::binary) << bytes;
}

std::string CTempFolder::ReadFile(const std::string& name) const {
  std::ifstream file(m_path + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool CTempFolder::Exists(const std::string& name) const { return fs::exists(m_path + name); }
