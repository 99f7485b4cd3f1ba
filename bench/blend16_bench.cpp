// The 16-bit blend routines on 800×600 frames: every mode, plain and MMX, with nothing skipped and with
// BLIT_SRCTRANS (the sprite case), against memcpy of the same bytes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/pixel_rate.h"
#include "graphics/blend_tables16.h"
#include "graphics/blit_tables.h"

namespace {

// Indexed by the mode number in main, so the order must follow the BLEND_ values from 0 to
// BLEND_AND without a gap.
constexpr const char* kModeNames[] = {"COPY", "BRIGHT", "ALPHA", "ADD", "SUB", "RULE", "RULECUT",
                                      "FLAGADD", "FLAGSUB", "FLAGALPHA", "XOR", "ALPHAFLAGDST", "ALPHAKEYDST",
                                      "AND"};

struct Frame16 {
  std::vector<uint16_t> dst, src, rule;

  // Random colours; the flag bits come in runs of 1 to 128 pixels, as in sprites with transparent parts.
  Frame16() : dst(kFramePixels), src(kFramePixels), rule(kFramePixels) {
    // A fixed seed gives the same planes in each run, so rates can be compared between runs.
    std::mt19937 rng(800600);
    for (auto* plane : {&dst, &src, &rule}) {
      uint16_t flag = 0;
      int run = 0;
      for (uint16_t& p : *plane) {
        // The post-decrement makes a run one pixel longer than the number drawn: a draw of 5
        // covers this pixel and the next 5, so 0 to 127 gives 1 to 128. Starting at 0 forces a
        // draw on the first pixel.
        if (run-- == 0) {
          run = static_cast<int>(rng() % 128);
          flag = rng() & 1 ? 0x8000 : 0;
        }
        p = static_cast<uint16_t>((rng() & 0x7FFF) | flag);
      }
    }
  }
};

// Built on the first call and shared by the cases; dst keeps whatever the previous case drew.
Frame16& SharedFrame() {
  static Frame16 frame;
  return frame;
}

double memcpy_rate = 0;

void Memcpy(benchmark::State& state) {
  Frame16& f = SharedFrame();
  MeasurePixels(state, kFramePixels, memcpy_rate,
                [&] { std::memcpy(f.dst.data(), f.src.data(), kFramePixels * sizeof(uint16_t)); });
}

void Blend(benchmark::State& state, const BlitTable* table, uint32_t flags) {
  Frame16& f = SharedFrame();
  BlitParams p;
  p.flags = flags;
  p.level = (flags & BLEND_MODE_MASK) == BLEND_BRIGHT || (flags & BLEND_MODE_MASK) == BLEND_RULE ? 40 : 20;
  p.colorKey = 0x1234;
  p.destColorKey = 0x4321;
  p.channelMask = 0x83E0;
  // Looked up once, outside the timed body, so only the routine itself is measured.
  const BlitFunc routine = BlitEntry(*table, 16, p);
  const void* rule = (flags & BLEND_MODE_MASK) == BLEND_RULE || (flags & BLEND_MODE_MASK) == BLEND_RULECUT
                         ? f.rule.data()
                         : nullptr;
  // Pitches are in bytes: 800 pixels of 2 bytes make 1600.
  const int pitch = kFrameWidth * sizeof(uint16_t);
  MeasurePixels(state, kFramePixels, memcpy_rate, [&] {
    routine(f.dst.data(), f.src.data(), rule, kFrameWidth, &p, pitch, pitch, rule ? pitch : 0, kFrameHeight);
  });
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  InitBlendTables();
  // MeasurePixels divides by this rate, so it must be set before the benchmarks run.
  memcpy_rate = MemcpyPixelsPerSecond(sizeof(uint16_t));

  benchmark::RegisterBenchmark("blend16/memcpy", Memcpy);
  for (uint32_t selection : {0u, BLIT_SRCTRANS}) {
    for (uint32_t mode = 0; mode <= BLEND_AND; ++mode) {
      for (const BlitTable* table : {&BlitTable16, &BlitTable16Mmx}) {
        const std::string name = std::string("blend16/") + kModeNames[mode] + (selection ? "/srctrans" : "") +
                                 (table == &BlitTable16 ? "/plain" : "/mmx");
        // Blend gets mode and selection in one word and masks the mode out again with
        // BLEND_MODE_MASK.
        benchmark::RegisterBenchmark(name.c_str(), Blend, table, mode | selection);
      }
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
