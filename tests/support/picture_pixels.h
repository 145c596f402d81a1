// A whole picture's pixels as colors, for the tests and the fuzz target of
// the picture reader, which compare them all; the programs read single
// pixels with CPixelReader.
#ifndef TESTS_SUPPORT_PICTURE_PIXELS_H_
#define TESTS_SUPPORT_PICTURE_PIXELS_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tabbo/bmp_picture.h"

// All the picture's pixels, `m_width` x `m_height` of them, the top row
// first, as CPixelReader reads them. Empty when the buffers do not match the
// header.
inline std::vector<RgbColor> DecodePixels(const CBmpPicture& picture) {
  const CPixelReader reader(picture);
  if (!reader.IsValid()) return {};
  std::vector<RgbColor> pixels;
  pixels.reserve(static_cast<size_t>(picture.m_width) * static_cast<size_t>(picture.m_height));
  for (std::int64_t y = 0; y < picture.m_height; ++y) {
    for (std::int64_t x = 0; x < picture.m_width; ++x) pixels.push_back(reader.At(x, y));
  }
  return pixels;
}

#endif  // TESTS_SUPPORT_PICTURE_PIXELS_H_
