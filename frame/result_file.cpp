/*
 * Buffers result text in memory, turning each newline into CR LF, and writes it out in blocks of
 * about a megabyte. Create must come first. Fail, reached from a non-finite value or a failed
 * write, sets a flag that stays until the next Create, drops pending text, truncates the file and
 * shows one message; after it Write and Print do nothing. Close flushes and reports whether all
 * went well.
 */
#include "frame/result_file.h"

#include <cmath>

#include "frame/messages.h"
#include "frame/number_text.h"

namespace {

// Pending text is written out once it grows past this size.
constexpr size_t kBlockSize = 1 << 20;

}  // namespace

CResultFile::~CResultFile() {
  if (m_open) Close();
}

bool CResultFile::Create() {
  m_context.NoteResultFileCreated();
  m_file.open(m_context.PathOf(kResultFileName), std::ios::binary | std::ios::trunc);
  m_open = m_file.is_open();
  m_failed = false;
  m_pending.clear();
  if (!m_open) {
    m_failed = true;
    m_context.ShowMessage(messages::FileNotWritableText(kResultFileName), platform::MessageIcon::kError);
  }
  return m_open;
}

void CResultFile::Write(const std::string& text) {
  if (m_failed) return;
  size_t start = 0;
  // Text is copied between newlines, so "a\nb" becomes "a\r\nb".
  for (size_t newline = text.find('\n'); newline != std::string::npos; newline = text.find('\n', start)) {
    m_pending.append(text, start, newline - start);
    m_pending.append("\r\n");
    start = newline + 1;
  }
  m_pending.append(text, start, std::string::npos);
  if (m_pending.size() >= kBlockSize) Flush();
}

void CResultFile::Print(const char* format, std::initializer_list<double> values) {
  if (m_failed) return;
  // Every value is checked before any text is formatted, so a rejected line writes nothing at all.
  for (double value : values) {
    if (!std::isfinite(value)) {
      Fail(messages::kNotComputable);
      return;
    }
  }
  Write(FormatText(format, values));
}

void CResultFile::PrintSegment(const CPoint2D& from, const CPoint2D& to) {
  Print("%f %f %f %f\n", {from.x, from.y, to.x, to.y});
}

bool CResultFile::Close() {
  if (!m_open) return false;
  if (!m_failed) Flush();
  // Closing can still fail while the stream writes its own buffer, so its state is checked after
  // it.
  if (!m_failed) {
    m_file.close();
    if (m_file.fail()) Fail(messages::FileNotWritableText(kResultFileName));
  }
  if (m_file.is_open()) m_file.close();
  m_open = false;
  return !m_failed;
}

void CResultFile::Flush() {
  m_file.write(m_pending.data(), static_cast<std::streamsize>(m_pending.size()));
  m_pending.clear();
  if (!m_file) Fail(messages::FileNotWritableText(kResultFileName));
}

void CResultFile::Fail(const std::string& message) {
  if (m_failed) return;
  m_failed = true;
  m_pending.clear();
  if (m_file.is_open()) m_file.close();
  // Empty the file again so that no partial result is left for the host.
  std::ofstream(m_context.PathOf(kResultFileName), std::ios::binary | std::ios::trunc);
  m_context.ShowMessage(message, platform::MessageIcon::kError);
}
