// Tabbo's picture reader on bytes a fuzzer makes: a picture it accepts has
// exactly the pixel rows its header describes, and decodes into one color
// per pixel.
#include <cstdint>
#include <string>

#include "tabbo/bmp_picture.h"
#include "tests/fuzz/broken_promise.h"
#include "tests/support/picture_pixels.h"

namespace {

size_t RowBytes(const CBmpPicture& picture) {
  return (static_cast<size_t>(picture.m_width) * static_cast<size_t>(picture.m_bitCount) + 31) / 32 * 4;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CBmpPicture picture;
  if (ParseBmp(std::string(reinterpret_cast<const char*>(data), size), picture) != PictureStatus::kReady) {
    if (!picture.m_bits.empty() || !picture.m_info.empty()) {
      BrokenPromise("a refused picture is left unchanged");
    }
    return 0;
  }
  size_t rows = static_cast<size_t>(picture.m_height < 0 ? -picture.m_height : picture.m_height);
  if (picture.m_width <= 0 || rows == 0) {
    BrokenPromise("an accepted picture has a drawable size");
  }
  if (picture.m_bits.size() < RowBytes(picture) * rows) BrokenPromise("an accepted picture holds all its rows");
  if (DecodePixels(picture).size() != static_cast<size_t>(picture.m_width) * rows) {
    BrokenPromise("an accepted picture decodes into one color per pixel");
  }
  return 0;
}
