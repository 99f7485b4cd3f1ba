#pragma once

#include "graphics/node_message.h"
#include "graphics/screen.h"
#include "platform/window_screen.h"

// The Screen as the game window repaints it: NODE_PAINTNOW with the rectangle and the window.
class ScreenRepaint : public WindowScreen {
 public:
  explicit ScreenRepaint(Screen* screen) : screen_(screen) {}

  void PaintNow(const RECT& rect, host::WindowHandle window) override {
    screen_->OnMessage(NODE_PAINTNOW, reinterpret_cast<intptr_t>(&rect), reinterpret_cast<intptr_t>(window));
  }

 private:
  Screen* screen_;
};
