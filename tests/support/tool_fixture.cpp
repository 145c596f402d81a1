/*
 * Implements CTempFolder: the constructor makes a scratch folder named with "tooltest-" and keeps
 * its path with a trailing slash, which every file helper prefixes to a bare file name.
 */
#include "tests/support/tool_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

CTempFolder::CTempFolder() : m_folder("tooltest-") {
  if (m_folder.Path().empty()) throw std::runtime_error("no temporary folder");
  // The trailing "/" lets each helper join a name by plain concatenation.
  m_path = m_folder.Path().string() + "/";
}

void CTempFolder::WriteFile(const std::string& name, const std::string& bytes) const {
  std::ofstream(m_path + name, std::ios::binary) << bytes;
}

std::string CTempFolder::ReadFile(const std::string& name) const {
  // A missing file leaves the stream failed, so the iterators read nothing and the result is
  // empty.
  std::ifstream file(m_path + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool CTempFolder::Exists(const std::string& name) const { return fs::exists(m_path + name); }
