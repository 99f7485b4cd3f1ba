#pragma once

// Reading and writing single pixels of images in the tests, through the images' own addressing.

#include <cstdint>
#include <cstring>
#include <functional>

#include "graphics/dib_image.h"

inline uint16_t Get16(const DibImage& image, int x, int y) {
  uint16_t v;
  std::memcpy(&v, image.PixelAddress(x, y), 2);
  return v;
}

inline uint32_t Get32(const DibImage& image, int x, int y) {
  uint32_t v;
  std::memcpy(&v, image.PixelAddress(x, y), 4);
  return v;
}

inline void Put16(DibImage& image, int x, int y, uint16_t v) { std::memcpy(image.PixelAddress(x, y), &v, 2); }
inline void Put32(DibImage& image, int x, int y, uint32_t v) { std::memcpy(image.PixelAddress(x, y), &v, 4); }

// Every pixel of a 16- or 32-bit image set from value(x, y).
inline void Paint(DibImage& image, const std::function<uint32_t(int, int)>& value) {
  const int h = image.GetHeight() < 0 ? -image.GetHeight() : image.GetHeight();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < image.GetWidth(); ++x) {
      if (image.Depth() == 16)
        Put16(image, x, y, static_cast<uint16_t>(value(x, y)));
      else
        Put32(image, x, y, value(x, y));
    }
}

// The pixel value at (x, y) whatever the depth.
inline uint32_t PixelOf(const DibImage& image, int x, int y) {
  return image.Depth() == 16 ? Get16(image, x, y) : Get32(image, x, y);
}
