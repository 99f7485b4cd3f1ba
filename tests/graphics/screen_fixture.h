#pragma once

// An 800×600 Screen under a root group, drawn a frame at a time as the frame step draws it, presenting to a
// window of the headless presenter.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "graphics/draw_context.h"
#include "graphics/group_node.h"
#include "graphics/image_ref.h"
#include "graphics/init_graphics.h"
#include "graphics/layer.h"
#include "graphics/matrix_stack.h"
#include "graphics/screen.h"
#include "graphics/sprite.h"
#include "host/present.h"
#include "tests/graphics/draw_state.h"
#include "tests/graphics/image_fixture.h"
#include "tests/graphics/rect_compare.h"
#include "tests/support/present_window.h"

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() {
    InitGraphics();
    MatrixStackInit(128);
    host::ResetPresented();
    screen->CreateTarget(800, 600);
    root->AddChild(screen);
    context.window = PresentWindow();
  }
  ~ScreenTest() override {
    root->Destroy();
    host::ResetPresented();
  }
  void TearDown() override { ExpectDrawStateRestored(); }

  // One frame's drawing; answers the rectangles it presented.
  std::vector<RECT> Frame() {
    root->Draw(&context);
    return Presented();
  }
  static std::vector<RECT> Presented() {
    std::vector<RECT> rects;
    for (const host::PresentedRect& presented : host::TakePresentedRects()) rects.push_back(presented.rect);
    return rects;
  }
  // What the window shows at (x, y): 0x00RRGGBB.
  static uint32_t Shown(int x, int y) {
    const host::PresentedFrame* frame = host::PresentedFrameOf(PresentWindow());
    return frame ? frame->At(x, y) : 0xDEADBEEF;
  }

  // An opaque image of one colour, kept alive by the fixture.
  Image* Solid(int width, int height, uint32_t colour) {
    images.push_back(MakeImage(32, width, height, [colour](int, int) { return colour; }));
    return images.back().get();
  }
  Sprite* AddSprite(ContainerNode& parent, Image* image, float x, float y) {
    Sprite* const sprite = new Sprite(image, nullptr, 0);
    sprite->SetPositionF(x, y);
    parent.AddChild(sprite);
    return sprite;
  }
  Layer* AddLayer(ContainerNode& parent, float x = 0, float y = 0) {
    Layer* const layer = new Layer;
    layer->SetPositionF(x, y);
    parent.AddChild(layer);
    return layer;
  }

  std::vector<ImageRef> images;  // released after the tree
  GroupNode* root = new GroupNode;
  Screen* screen = new Screen;
  DrawContext context;
};
