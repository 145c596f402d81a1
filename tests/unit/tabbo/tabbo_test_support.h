// What Tabbo's model tests share: the settings keys as code page 932 bytes,
// files kept in memory, and small BMP files built to order.
#ifndef TESTS_UNIT_TABBO_TABBO_TEST_SUPPORT_H_
#define TESTS_UNIT_TABBO_TABBO_TEST_SUPPORT_H_

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/file_access.h"

namespace tabbo_test {

// The settings keys.
inline const std::string kTitle = "\x83\x5f\x83\x43\x83\x84\x83\x8d\x83\x4f\x82\xcc\x96\xbc\x8f\xcc";
inline const std::string kButtonColor = "\x83\x7b\x83\x5e\x83\x93\x82\xcc\x90\x46";
inline const std::string kTextColor = "\x95\xb6\x8e\x9a\x82\xcc\x90\x46";
inline const std::string kEditor = "\x95\xd2\x8f\x57\x97\x70\x83\x5c\x83\x74\x83\x67";
inline const std::string kTabName = "\x83\x5e\x83\x75\x82\xcc\x96\xbc\x8f\xcc";
inline const std::string kButtonNumber = "\x83\x7b\x83\x5e\x83\x93\x94\xd4\x8d\x86";
inline const std::string kPicture = "\x89\xe6\x91\x9c";
inline const std::string kCaption = "\x95\xb6\x8e\x9a";
inline const std::string kCommand = "\x8b\x4e\x93\xae\x95\xb6";

// Files in memory: what a test put there, what the model wrote.
class CMemoryFiles : public CFileAccess {
 public:
  bool Exists(const std::string& path) override { return m_files.count(path) > 0 || m_folders.count(path) > 0; }
  bool FileSize(const std::string& path, std::uint64_t& size) override {
    auto file = m_files.find(path);
    if (file == m_files.end()) return false;
    auto claimed = m_claimedSizes.find(path);
    size = claimed != m_claimedSizes.end() ? claimed->second : file->second.size();
    return true;
  }
  bool ReadAll(const std::string& path, std::string& bytes) override {
    bytes.clear();
    auto file = m_files.find(path);
    if (file == m_files.end() || m_locked.count(path) > 0) return false;
    bytes = file->second.substr(0, m_readLimit);
    return bytes.size() == file->second.size();
  }
  bool WriteAll(const std::string& path, const std::string& bytes) override {
    if (m_refuseWrites || m_locked.count(path) > 0 || m_protected.count(path) > 0) return false;
    m_files[path] = bytes;
    return true;
  }
  bool RemoveFile(const std::string& path) override {
    if (m_locked.count(path) > 0 || m_protected.count(path) > 0) return m_files.count(path) == 0;
    m_files.erase(path);
    return true;
  }

  std::map<std::string, std::string> m_files;
  std::set<std::string> m_folders;
  size_t m_readLimit = std::string::npos;               // reading fails after this many bytes
  bool m_refuseWrites = false;                          // no file can be written
  std::set<std::string> m_locked;                       // held by another program: no reading, writing or removing
  std::set<std::string> m_protected;                    // read-only: it can be read, not written or removed
  std::map<std::string, std::uint64_t> m_claimedSizes;  // FileSize says this instead of the real size
};

// A BMP file: the 14-byte file header, a 40-byte info header, `table` (color
// table or masks) and `pixels`, with fields to spoil on purpose.
struct CBmpLayout {
  int32_t width = 2;
  int32_t height = 2;
  uint16_t bitCount = 24;
  uint32_t compression = 0;
  uint32_t sizeImage = 0;
  uint32_t colorsUsed = 0;
  std::string table;
  std::string pixels = std::string(16, '\x7f');  // two rows of 2 x 3 bytes, padded to 8
  int64_t offset = -1;                           // -1: right behind the table
};

inline void PutLittleEndian(std::string& bytes, uint64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

inline std::string BuildBmp(const CBmpLayout& layout) {
  std::string info;
  PutLittleEndian(info, 40, 4);
  PutLittleEndian(info, static_cast<uint32_t>(layout.width), 4);
  PutLittleEndian(info, static_cast<uint32_t>(layout.height), 4);
  PutLittleEndian(info, 1, 2);
  PutLittleEndian(info, layout.bitCount, 2);
  PutLittleEndian(info, layout.compression, 4);
  PutLittleEndian(info, layout.sizeImage, 4);
  PutLittleEndian(info, 2835, 4);
  PutLittleEndian(info, 2835, 4);
  PutLittleEndian(info, layout.colorsUsed, 4);
  PutLittleEndian(info, 0, 4);
  uint64_t offset = layout.offset >= 0 ? static_cast<uint64_t>(layout.offset) : 14 + info.size() + layout.table.size();
  std::string file = "BM";
  PutLittleEndian(file, 14 + info.size() + layout.table.size() + layout.pixels.size(), 4);
  PutLittleEndian(file, 0, 4);
  PutLittleEndian(file, offset, 4);
  return file + info + layout.table + layout.pixels;
}

// A color table of `count` entries (blue, green, red, 0), entry i gray i.
inline std::string GrayTable(int count) {
  std::string table;
  for (int i = 0; i < count; ++i)
    table += std::string{static_cast<char>(i), static_cast<char>(i), static_cast<char>(i), 0};
  return table;
}

}  // namespace tabbo_test

#endif  // TESTS_UNIT_TABBO_TABBO_TEST_SUPPORT_H_
