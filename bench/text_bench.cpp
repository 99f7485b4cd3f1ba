// Text drawing: a line of 40 Japanese characters with a shadow through DrawString on each path, counted in
// cell pixels (16 × 16 a character) against memcpy of as many pixels.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "bench/pixel_rate.h"
#include "graphics/draw_string.h"
#include "graphics/font.h"
#include "graphics/image.h"
#include "graphics/init_graphics.h"
#include "host/font.h"

namespace {

constexpr const char* kLine = "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗いじ";
// Must equal the number of characters in kLine, since the reported rate is computed from it: 40 *
// 16 * 16 = 10240 cell pixels a line.
constexpr int kChars = 40;
constexpr int64_t kCellPixels = int64_t{kChars} * 16 * 16;

double memcpy_rate = 0;

enum class Path { TextOut16, TextOut32, GreyGlyphs, GlyphFont };

// The path is not passed to DrawString but follows from the setup: the image's depth separates the
// two TextOut cases, TEXT_ANTIALIAS marks the two grey ones, and a non-null glyphFont separates
// GlyphFont from GreyGlyphs.
void DrawLine(benchmark::State& state, Path path) {
  host::LogFont fields;
  fields.height = 16;
  fields.pitchAndFamily = host::kFixedPitch;
  std::strcpy(fields.faceName, "ＭＳ 明朝");
  const std::unique_ptr<host::Font> font = host::Font::Create(fields);
  Font* glyphs = new Font;
  glyphs->SetFace("ＭＳ 明朝", 16);
  Image* image = CreateImage(path == Path::TextOut16 ? 16 : 32);
  image->Create(800, 600);

  TextState text;
  text.Init();
  text.font = font.get();
  text.layout = RECT{0, 0, 800, 600};
  text.style = TEXT_SHADOW | (path == Path::GreyGlyphs || path == Path::GlyphFont ? TEXT_ANTIALIAS : 0);
  text.glyphFont = path == Path::GlyphFont ? glyphs : nullptr;
  MeasurePixels(state, kCellPixels, memcpy_rate, [&] {
    // The pen is put back before each draw, so every iteration starts at the same place whatever
    // DrawString leaves in it.
    text.penX = 0;
    text.penY = 0;
    DrawString(image, &text, kLine);
  });
  // Released only after the timed loop, as text holds plain pointers to the fonts while drawing.
  image->Release();
  glyphs->Release();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  InitGraphics();
  // Four bytes a pixel for all paths, so the 16-bit one is also compared with copying 32-bit
  // pixels.
  memcpy_rate = MemcpyPixelsPerSecond(4);
  benchmark::RegisterBenchmark("text/textout16", DrawLine, Path::TextOut16);
  benchmark::RegisterBenchmark("text/textout32", DrawLine, Path::TextOut32);
  benchmark::RegisterBenchmark("text/grey_glyphs", DrawLine, Path::GreyGlyphs);
  benchmark::RegisterBenchmark("text/glyph_font", DrawLine, Path::GlyphFont);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
