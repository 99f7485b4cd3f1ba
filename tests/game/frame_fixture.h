#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dxdraw/display.h"
#include "graphics/group_node.h"
#include "graphics/screen.h"
#include "host/accelerator.h"
#include "host/clock.h"
#include "host/window.h"

// A Screen that counts the frames it paints.
class CountingScreen : public Screen {
 public:
  void Draw(DrawContext* context) override {
    if (SkipCountdown() == 0) ++painted;
    Screen::Draw(context);
  }
  int painted = 0;
};

// What a frame needs, as the start-up makes it: the game window (a class of the test's own whose procedure
// logs what it is sent and runs the actions posted to it), the display, the root node with a Screen under
// it, the task levels and the input devices, on a virtual clock.
class FrameFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the action on the main thread when the next frame pumps the messages.
  void Post(std::function<void()> action);
  // The player: keys by scan code (code is the key message's key code, 0 for none), mouse buttons (0 left,
  // 1 right, 2 middle), the pointer in client pixels.
  void Key(int scan, bool down, uint32_t code = 0, char32_t character = 0, uint32_t modifiers = 0);
  void Button(int button, bool down);
  void Pointer(int x, int y);

  // What the window procedure was sent: "command <id>" and "char <byte>".
  std::vector<std::string> TakeWindowLog();

  host::VirtualClock clock_{1000};
  host::WindowHandle window_ = nullptr;
  std::unique_ptr<Display> display_;
  CountingScreen* screen_ = nullptr;  // owned by the root
  host::AcceleratorTable accelerators_;
};
