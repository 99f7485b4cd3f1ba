/*
 * Times copies between two separate frame-sized buffers, both written beforehand so that
 * first-touch page faults stay out of the rate.
 */
#include "bench/pixel_rate.h"

#include <cstring>
#include <vector>

double MemcpyPixelsPerSecond(int bytesPerPixel) {
  const size_t bytes = static_cast<size_t>(kFramePixels) * bytesPerPixel;
  std::vector<uint8_t> from(bytes, 0x5A), to(bytes);
  return FramePixelsPerSecond([&] {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
  });
}
