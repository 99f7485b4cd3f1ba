#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

// Every routine is measured on whole 800×600 frames.
inline constexpr int kFrameWidth = 800;
inline constexpr int kFrameHeight = 600;
inline constexpr int64_t kFramePixels = int64_t{kFrameWidth} * kFrameHeight;

// Pixels per second of frame(), which draws a whole frame, timed over a fraction of a second: the rate of a
// baseline, measured once in this process before the benchmarks run.
template <class Frame>
double FramePixelsPerSecond(Frame frame) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  int64_t frames = 0;
  std::chrono::duration<double> elapsed{};
  do {
    frame();
    benchmark::ClobberMemory();
    ++frames;
    elapsed = Clock::now() - start;
  } while (elapsed.count() < 0.2);
  return static_cast<double>(frames * kFramePixels) / elapsed.count();
}

// The ceiling: pixels per second that memcpy moves, a frame of `bytesPerPixel` pixels at a time.
double MemcpyPixelsPerSecond(int bytesPerPixel);

// Runs body() once an iteration, each time over `pixels` pixels, and reports "pixels/s" and "x_memcpy", its
// rate as a share of the memcpy rate (1.0: as fast as memcpy). Answers the rate, for other ratios.
template <class Body>
double MeasurePixels(benchmark::State& state, int64_t pixels, double memcpyPixelsPerSecond, Body body) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    body();
    benchmark::ClobberMemory();
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const double total = static_cast<double>(pixels) * static_cast<double>(state.iterations());
  state.counters["pixels/s"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
  const double rate = total / elapsed.count();
  state.counters["x_memcpy"] = rate / memcpyPixelsPerSecond;
  return rate;
}
