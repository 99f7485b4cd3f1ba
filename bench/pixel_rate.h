#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

// Every routine is measured on whole 800×600 frames.
inline constexpr int kFrameWidth = 800;
inline constexpr int kFrameHeight = 600;
inline constexpr int64_t kFramePixels = int64_t{kFrameWidth} * kFrameHeight;

// The ceiling: pixels per second that memcpy moves, a frame of `bytesPerPixel` pixels at a time, measured
// once in this process (a fraction of a second) before the benchmarks run.
double MemcpyPixelsPerSecond(int bytesPerPixel);

// Runs body() once an iteration, each time over `pixels` pixels, and reports "pixels/s" and "x_memcpy", its
// rate as a share of the memcpy rate (1.0: as fast as memcpy).
template <class Body>
void MeasurePixels(benchmark::State& state, int64_t pixels, double memcpyPixelsPerSecond, Body body) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    body();
    benchmark::ClobberMemory();
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const double total = static_cast<double>(pixels) * static_cast<double>(state.iterations());
  state.counters["pixels/s"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
  state.counters["x_memcpy"] = total / elapsed.count() / memcpyPixelsPerSecond;
}
