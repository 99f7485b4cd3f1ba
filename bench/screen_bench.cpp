// The Screen repainting a typical frame of the game: an opaque 800×600 background, two character sprites
// weighted by their transparency bytes, and the message window (a half-transparent box and the text canvas
// over it). A full repaint clears, draws and presents the whole frame; it is counted in frame pixels against
// memcpy of the frame. A frame in which one character of text appears repaints only that cell.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/pixel_rate.h"
#include "graphics/canvas_sprite.h"
#include "graphics/draw_context.h"
#include "graphics/group_node.h"
#include "graphics/image_ref.h"
#include "graphics/init_graphics.h"
#include "graphics/layer.h"
#include "graphics/matrix_stack.h"
#include "graphics/screen.h"
#include "graphics/sprite.h"
#include "host/present.h"

namespace {

char window_tag;
host::WindowHandle const kWindow = reinterpret_cast<host::WindowHandle>(&window_tag);

// A 32-bit image whose pixel (x, y) is pixel(x, y).
template <class Pixel>
ImageRef MakePicture(int width, int height, Pixel pixel) {
  ImageRef image(CreateImage(32));
  image->Create(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint32_t value = pixel(x, y);
      std::memcpy(image->PixelAddress(x, y), &value, 4);
    }
  return image;
}

// A standing figure: opaque inside an ellipse, fading over its rim, fully transparent outside.
ImageRef MakeCharacter(int width, int height, uint32_t colour) {
  return MakePicture(width, height, [=](int x, int y) {
    const double dx = (x - width / 2.0) / (width / 2.0);
    const double dy = (y - height / 2.0) / (height / 2.0);
    const double d = dx * dx + dy * dy;
    const uint32_t transparency = d < 0.8 ? 0 : d < 1.0 ? static_cast<uint32_t>((d - 0.8) * 5 * 255) : 255;
    return transparency << 24 | ((colour + static_cast<uint32_t>(x + y)) & 0xFFFFFF);
  });
}

struct TypicalFrame {
  ImageRef background = MakePicture(800, 600, [](int x, int y) { return static_cast<uint32_t>(x * 3 + y * 5001); });
  ImageRef left = MakeCharacter(300, 550, 0x806040);
  ImageRef right = MakeCharacter(300, 550, 0x405080);
  ImageRef box = MakePicture(760, 150, [](int, int) { return 0x00202040u; });
  GroupNode* root = new GroupNode;
  Screen* screen = new Screen;
  CanvasSprite32* text = new CanvasSprite32(760, 150);

  TypicalFrame() {
    screen->CreateTarget(800, 600);
    root->AddChild(screen);
    Layer* const pictures = new Layer;
    screen->AddChild(pictures);
    Add(*pictures, background.get(), 0, 0, 0, 0);
    Add(*pictures, left.get(), 80, 50, BLIT_SRCTRANS, 0);
    Add(*pictures, right.get(), 420, 50, BLIT_SRCTRANS, 0);
    Layer* const window = new Layer;
    screen->AddChild(window);
    Add(*window, box.get(), 20, 440, BLEND_ALPHA, 160);
    text->blit.flags = BLIT_SRCTRANS;
    text->SetPositionF(20, 440);
    window->AddChild(text);
    const RECT line{24, 16, 736, 40};
    text->CanvasImage().FillRect(&line, 0xFFFFFF, 255);
  }
  ~TypicalFrame() { root->Destroy(); }

  static void Add(Layer& layer, Image* image, float x, float y, uint32_t flags, int level) {
    Sprite* const sprite = new Sprite(image, nullptr, flags);
    if (level) sprite->blit.level = static_cast<int16_t>(level);
    sprite->SetPositionF(x, y);
    layer.AddChild(sprite);
  }
};

double memcpy_rate = 0;

void Memcpy(benchmark::State& state) {
  std::vector<uint32_t> from(kFramePixels, 0x5A5A5A5A), to(kFramePixels);
  MeasurePixels(state, kFramePixels, memcpy_rate, [&] {
    std::memcpy(to.data(), from.data(), kFramePixels * sizeof(uint32_t));
    benchmark::DoNotOptimize(to.data());
  });
}

// copy: whether the painted frame is presented (into the headless presenter's kept frame).
void FullRepaint(benchmark::State& state, int copy) {
  TypicalFrame frame;
  MeasurePixels(state, kFramePixels, memcpy_rate, [&] { frame.screen->Paint(kWindow, 1, nullptr, copy); });
  host::ResetPresented();
}

// One frame of the frame step while text is printed: a 24×24 character cell drawn into the text canvas,
// then the Screen's draw, which repaints and presents that cell alone.
void OneCharacter(benchmark::State& state) {
  TypicalFrame frame;
  DrawContext context;
  context.window = kWindow;
  frame.root->Draw(&context);
  int x = 0;
  for (auto _ : state) {
    const RECT cell{24 + x, 50, 48 + x, 74};
    frame.text->CanvasImage().FillRect(&cell, 0xFFFFFF, 255);
    frame.root->Draw(&context);
    x = (x + 24) % 696;
    if (x == 0) host::TakePresentedRects();  // the headless log would grow without end
  }
  host::ResetPresented();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  InitGraphics();
  MatrixStackInit(128);
  memcpy_rate = MemcpyPixelsPerSecond(4);
  benchmark::RegisterBenchmark("screen/memcpy", Memcpy);
  benchmark::RegisterBenchmark("screen/full_repaint", FullRepaint, 1);
  benchmark::RegisterBenchmark("screen/full_repaint/not_presented", FullRepaint, 0);
  benchmark::RegisterBenchmark("screen/one_character", OneCharacter);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  MatrixStackFree();
}
