#pragma once

#include <cstdint>

#include "host/menu.h"
#include "host/window.h"
#include "platform/window.h"
#include "platform/window_display.h"
#include "platform/window_screen.h"

// The window of the game: re-acquires the input devices on activation, restores a lost primary surface,
// repaints the last frame on kPaint, switches between full screen and windowed, and in full screen shows its
// menu bar only while the pointer touches the top of the screen. Start-up hands it the display, the screen
// and the menu.
class GameWindow : public Window {
 public:
  GameWindow() = default;

  intptr_t WindowProc(uint32_t message, uintptr_t wparam, intptr_t lparam) override;

  // 0 without a display, else 1 after switching (the menu detached in full screen).
  int ToggleFullScreen();

  void SetDisplay(WindowDisplay* display) { display_ = display; }
  void SetScreen(WindowScreen* screen) { screen_ = screen; }
  void SetMenuHandle(host::MenuHandle menu) { menu_ = menu; }
  void SetCursor(host::PointerShape cursor) { cursor_ = cursor; }
  WindowDisplay* Display() const { return display_; }
  WindowScreen* Screen() const { return screen_; }
  host::MenuHandle MenuHandle() const { return menu_; }
  int Active() const { return active_; }

 protected:
  WindowDisplay* display_ = nullptr;  // null until start-up sets it
  WindowScreen* screen_ = nullptr;    // null until start-up sets it
  int active_ = 1;                    // 1 while the application is active
  host::PointerShape cursor_ = host::PointerShape::Hidden;
  host::MenuHandle menu_ = nullptr;

 private:
  void AttachMenu(host::MenuHandle menu);
  intptr_t OnPaint(uint32_t message, uintptr_t wparam, intptr_t lparam);
  intptr_t OnActivateApp(bool activating);
  intptr_t OnMouseMove(uint32_t message, uintptr_t wparam, intptr_t lparam);
};
