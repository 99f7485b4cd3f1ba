// The 32-bit blend routines on 800×600 frames: every mode, plain and MMX, unweighted and weighted by the
// source's transparency byte, against memcpy of the same bytes and against pixman doing the same work
// where it has it: a constant-alpha OVER (BLEND_ALPHA), ADD (BLEND_ADD at full level) and OVER of a source
// with per-pixel alpha (BLEND_COPY weighted by the transparency byte).

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/pixel_rate.h"
#include "graphics/blit_tables.h"

namespace {

// Indexed by the mode's own value, not by its position in kModes; the slots between RULE and XOR
// only hold the places of modes that are not run here.
constexpr const char* kModeNames[] = {"COPY", "BRIGHT", "ALPHA", "ADD", "SUB", "RULE",
                                      "",     "",       "",      "",    "XOR", "ALPHAFLAGDST"};
constexpr uint32_t kModes[] = {BLEND_COPY, BLEND_BRIGHT, BLEND_ALPHA, BLEND_ADD,
                               BLEND_SUB,  BLEND_RULE,   BLEND_XOR,   BLEND_ALPHAFLAGDST};
constexpr int kPitch = kFrameWidth * 4;

// The pixman images wrap the vectors' memory without copying it, so both libraries read and write
// the same pixels. The vectors must therefore keep their storage, with no resize, as long as the
// images exist.
struct Frame32 {
  std::vector<uint32_t> dst, src, rule;
  pixman_image_t* pixmanDst = nullptr;
  pixman_image_t* pixmanSrc = nullptr;       // x8r8g8b8: opaque
  pixman_image_t* pixmanSrcAlpha = nullptr;  // a8r8g8b8 over the same pixels
  pixman_image_t* halfAlpha = nullptr;       // a solid mask of alpha 128/255

  Frame32() : dst(kFramePixels), src(kFramePixels), rule(kFramePixels) {
    std::mt19937 rng(800600);
    for (auto* plane : {&dst, &src, &rule})
      for (uint32_t& p : *plane) p = rng();
    pixmanDst = pixman_image_create_bits(PIXMAN_x8r8g8b8, kFrameWidth, kFrameHeight, dst.data(), kPitch);
    pixmanSrc = pixman_image_create_bits(PIXMAN_x8r8g8b8, kFrameWidth, kFrameHeight, src.data(), kPitch);
    pixmanSrcAlpha = pixman_image_create_bits(PIXMAN_a8r8g8b8, kFrameWidth, kFrameHeight, src.data(), kPitch);
    // Pixman colours have 16 bits a channel: 128 * 257 = 0x8080, which is 128/255 of 0xFFFF. Red,
    // green and blue stay 0 because only the mask's alpha counts here.
    const pixman_color_t half{0, 0, 0, 0x8080};
    halfAlpha = pixman_image_create_solid_fill(&half);
  }
  ~Frame32() {
    // This body runs before the members are destroyed, so the images are gone before the pixels
    // they point to.
    for (pixman_image_t* image : {pixmanDst, pixmanSrc, pixmanSrcAlpha, halfAlpha}) pixman_image_unref(image);
  }
};

Frame32& SharedFrame() {
  static Frame32 frame;
  return frame;
}

// The images are named by pointers to members because the table is a namespace-scope constant,
// while the frame that holds them is made only on the first SharedFrame call; Composite joins the
// two.
struct PixmanCase {
  const char* name;
  pixman_op_t op;
  pixman_image_t* Frame32::*source;
  pixman_image_t* Frame32::*mask;  // null: none
  uint32_t flags;                  // our blit doing the same work
  int level;
};

const PixmanCase kPixmanCases[] = {
    {"OVER_solid_alpha", PIXMAN_OP_OVER, &Frame32::pixmanSrc, &Frame32::halfAlpha, BLEND_ALPHA, 128},
    {"ADD", PIXMAN_OP_ADD, &Frame32::pixmanSrc, nullptr, BLEND_ADD, 256},
    {"OVER_per_pixel_alpha", PIXMAN_OP_OVER, &Frame32::pixmanSrcAlpha, nullptr, BLEND_COPY | BLIT_SRCTRANS, 0},
};

void Composite(const PixmanCase& c) {
  Frame32& f = SharedFrame();
  pixman_image_composite32(c.op, f.*c.source, c.mask ? f.*c.mask : nullptr, f.pixmanDst, 0, 0, 0, 0, 0, 0, kFrameWidth,
                           kFrameHeight);
}

double memcpy_rate = 0;
// Parallel to kPixmanCases: entry i is the rate of case i, measured in main before the benchmarks
// run, so the ratios are there even when a filter leaves the pixman benchmarks out.
double pixman_rates[std::size(kPixmanCases)] = {};

void Memcpy(benchmark::State& state) {
  Frame32& f = SharedFrame();
  MeasurePixels(state, kFramePixels, memcpy_rate,
                [&] { std::memcpy(f.dst.data(), f.src.data(), kFramePixels * sizeof(uint32_t)); });
}

void Pixman(benchmark::State& state, const PixmanCase* c) {
  MeasurePixels(state, kFramePixels, memcpy_rate, [c] { Composite(*c); });
}

void Blend(benchmark::State& state, const BlitTable* table, uint32_t flags, int level) {
  Frame32& f = SharedFrame();
  BlitParams p;
  p.flags = flags;
  p.level = static_cast<int16_t>(level);
  p.channelMask = 0xFFFFFFFF;
  // The routine is chosen before timing starts, which keeps the table lookup out of the rate.
  const BlitFunc routine = BlitEntry(*table, 32, p);
  const void* rule = (flags & BLEND_MODE_MASK) == BLEND_RULE ? f.rule.data() : nullptr;
  const double rate = MeasurePixels(state, kFramePixels, memcpy_rate, [&] {
    routine(f.dst.data(), f.src.data(), rule, kFrameWidth, &p, kPitch, kPitch, rule ? kPitch : 0, kFrameHeight);
  });
  // A ratio is reported only when both flags and level equal those of a pixman case. Plain
  // BLEND_ADD at 256 matches the second row and is divided by pixman_rates[1]; BLEND_ADD with
  // BLIT_SRCTRANS differs in its flags, matches no row and gets no x_pixman counter.
  for (size_t i = 0; i < std::size(kPixmanCases); ++i)
    if (kPixmanCases[i].flags == flags && kPixmanCases[i].level == level)
      state.counters["x_pixman"] = rate / pixman_rates[i];
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  memcpy_rate = MemcpyPixelsPerSecond(sizeof(uint32_t));
  for (size_t i = 0; i < std::size(kPixmanCases); ++i)
    pixman_rates[i] = FramePixelsPerSecond([i] { Composite(kPixmanCases[i]); });

  benchmark::RegisterBenchmark("blend32/memcpy", Memcpy);
  // The address of c stays valid until the run because it points into the static table; a loop
  // copy would be gone by then.
  for (const PixmanCase& c : kPixmanCases)
    benchmark::RegisterBenchmark((std::string("blend32/pixman/") + c.name).c_str(), Pixman, &c);
  for (uint32_t selection : {0u, BLIT_SRCTRANS}) {
    for (uint32_t mode : kModes) {
      // These values pair BLEND_ADD at 256 and BLEND_ALPHA at 128 with their rows in kPixmanCases;
      // changing them on one side only drops the ratio.
      const int level = mode == BLEND_ADD ? 256 : 128;
      for (const BlitTable* table : {&BlitTable32, &BlitTable32Mmx}) {
        const std::string name = std::string("blend32/") + kModeNames[mode] + (selection ? "/weighted" : "") +
                                 (table == &BlitTable32 ? "/plain" : "/mmx");
        benchmark::RegisterBenchmark(name.c_str(), Blend, table, mode | selection, level);
      }
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
