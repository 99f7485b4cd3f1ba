#pragma once

// Message windows in a box on the frame's Screen, headless: the default font as the program makes it, a
// blank system image, and the frames' player and clock (10 ms a frame).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/sjis.h"
#include "game/char_record.h"
#include "game/default_font.h"
#include "game/message_window.h"
#include "game/system_image.h"
#include "graphics/image_ref.h"
#include "graphics/init_graphics.h"
#include "graphics/layer.h"
#include "host/font.h"
#include "tests/game/frame_driver.h"
#include "tests/game/frame_fixture.h"

// Base: the frame fixture, or a fixture built on it.
template <class Base = FrameFixture>
class WindowTestOn : public Base {
 protected:
  // The fonts and the system image before the windows of the fixtures on this one are made.
  WindowTestOn() {
    InitGraphics();
    host::LogFont fields;
    fields.height = 16;
    fields.charSet = host::kDefaultCharset;
    fields.pitchAndFamily = host::kFixedPitch;
    SjisCopy(fields.faceName, sizeof fields.faceName, "ＭＳ ゴシック");
    defaultFont = host::Font::Create(fields);
    g_DefaultFont = defaultFont.get();
    systemImage.reset(CreateImage(32));
    systemImage->Create(128, 32);
    g_SystemImage = systemImage.get();
  }
  void SetUp() override {
    Base::SetUp();
    this->screen_->AddChild(box);
    driver.Start();
  }
  void TearDown() override {
    box->Destroy();
    g_DefaultFont = nullptr;
    g_SystemImage = nullptr;
    Base::TearDown();
  }

  // A window of width × height at (x, y) in the box.
  MessageWindow* AddWindow(int width, int height, float x = 0, float y = 0) {
    MessageWindow* const window = new MessageWindow(width, height);
    window->SetPositionF(x, y);
    box->AddChild(window);
    return window;
  }

  // A run of records and its terminator.
  static std::unique_ptr<CharRecord[]> Records(std::initializer_list<std::pair<int32_t, intptr_t>> steps) {
    auto records = std::make_unique<CharRecord[]>(steps.size() + 1);
    size_t i = 0;
    for (const auto& [kind, value] : steps) records[i++].Set(kind, value);
    return records;
  }

  // Every pixel of the image, row by row.
  static std::vector<uint32_t> Pixels(Image& image) {
    std::vector<uint32_t> out;
    for (int y = 0; y < RectHeight(image.Bounds()); ++y)
      for (int x = 0; x < RectWidth(image.Bounds()); ++x) {
        uint32_t v;
        std::memcpy(&v, image.PixelAddress(x, y), 4);
        out.push_back(v);
      }
    return out;
  }

  std::unique_ptr<host::Font> defaultFont;
  ImageRef systemImage;
  FrameDriver driver{this->clock_, 10};
  Layer* box = new Layer;
};

using WindowTest = WindowTestOn<>;
