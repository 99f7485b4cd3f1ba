#include "bench/pixel_rate.h"

#include <chrono>
#include <cstring>
#include <vector>

double MemcpyPixelsPerSecond(int bytesPerPixel) {
  const size_t bytes = static_cast<size_t>(kFramePixels) * bytesPerPixel;
  std::vector<uint8_t> from(bytes, 0x5A), to(bytes);
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  int64_t frames = 0;
  std::chrono::duration<double> elapsed{};
  do {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    ++frames;
    elapsed = Clock::now() - start;
  } while (elapsed.count() < 0.2);
  return static_cast<double>(frames * kFramePixels) / elapsed.count();
}
