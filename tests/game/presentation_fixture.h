#pragma once

// The presentation of a running game, headless, as a run sets it up: the 24 layer groups under the Screen, the
// black background and work images, and the message box made by MakeMessageBox, over the message windows'
// fixture with a system image that holds every cell the game's windows use.

#include <cstdint>

#include "game/button_frame_window.h"
#include "tests/game/frame_fixture.h"
#include "game/message_window.h"
#include "host/menu.h"
#include "tests/game/window_fixture.h"

// The pixel the presentation's system image holds at (x, y): every channel a different function of the
// place, opaque.
uint32_t SystemPixel(int x, int y);
// A new 800 × 432 system image of those pixels.
Image* MakeSystemImage();
// The menu bar's items that the game's waits enable and grey, both grey, and the menu made g_Menu.
void InstallWaitMenu(host::Menu& menu);
// The presentation's globals made under the screen, g_Settings back to its defaults; and taken down again.
ButtonFrameWindow* SetUpPresentation(Screen* screen);
void TearDownPresentation();

// Base: the frame fixture, or a fixture built on it.
template <class Base = FrameFixture>
class PresentationTestOn : public WindowTestOn<Base> {
 protected:
  PresentationTestOn() {
    this->systemImage.reset(MakeSystemImage());
    g_SystemImage = this->systemImage.get();
  }
  void SetUp() override {
    WindowTestOn<Base>::SetUp();
    box_ = SetUpPresentation(this->screen_);
    window_ = box_->Window();
  }
  void TearDown() override {
    TearDownPresentation();
    WindowTestOn<Base>::TearDown();
  }

  ButtonFrameWindow* box_ = nullptr;
  MessageWindow* window_ = nullptr;  // the box's
};

using PresentationTest = PresentationTestOn<>;
