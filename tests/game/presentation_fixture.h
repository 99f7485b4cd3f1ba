#pragma once

// The presentation of a running game, headless, as a run sets it up: the 24 layer groups under the Screen, the
// black background and work images, and the message box made by MakeMessageBox, over the message windows'
// fixture with a system image that holds every cell the game's windows use.

#include <cstdint>

#include "game/button_frame_window.h"
#include "game/message_window.h"
#include "tests/game/window_fixture.h"

class PresentationTest : public WindowTest {
 protected:
  PresentationTest();
  void SetUp() override;
  void TearDown() override;

  // The pixel the system image holds at (x, y): every channel a different function of the place, opaque.
  static uint32_t SystemPixel(int x, int y);

  ButtonFrameWindow* box_ = nullptr;
  MessageWindow* window_ = nullptr;  // the box's
};
