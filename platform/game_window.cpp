/*
 * Turns window messages into input acquisition, repainting and menu changes, and leaves the rest
 * to Window::WindowProc. Deactivation and the next activation work as a pair through
 * lost_while_inactive: a primary surface found lost on the way out is restored on the way back in.
 * Display, screen and menu can be null, so the handlers test those they depend on first.
 */
#include "platform/game_window.h"

#include "platform/input.h"

namespace {

// The primary surface was found lost when the application was deactivated.
bool lost_while_inactive = false;

}  // namespace

intptr_t GameWindow::WindowProc(uint32_t message, uintptr_t wparam, intptr_t lparam) {
  switch (message) {
    case host::msg::kActivate: {
      const uint32_t how = host::LowWord(wparam);
      // Deactivation, like any kind other than these two, breaks out to the base class.
      if (how != host::kActive && how != host::kClickActive) break;
      InputAcquire();
      return 0;
    }
    case host::msg::kPaint:
      return OnPaint(message, wparam, lparam);
    case host::msg::kActivateApp:
      return OnActivateApp(wparam != 0);
    case host::msg::kMouseMove:
      return OnMouseMove(message, wparam, lparam);
    default:
      break;
  }
  return Window::WindowProc(message, wparam, lparam);
}

intptr_t GameWindow::OnPaint(uint32_t message, uintptr_t wparam, intptr_t lparam) {
  // Comes before the test for a screen, so a lost primary is restored even when there is no frame
  // to paint.
  if (display_ != nullptr && display_->IsPrimaryLost()) display_->RestorePrimary();
  if (display_ == nullptr || screen_ == nullptr) return Window::WindowProc(message, wparam, lparam);
  host::PaintInfo paint;
  host::BeginPaint(handle_, &paint);
  screen_->PaintNow(paint.rect, display_->DisplayWindow());
  host::EndPaint(handle_, paint);
  return 0;
}

intptr_t GameWindow::OnActivateApp(bool activating) {
  if (activating) {
    active_ = 1;
    if (lost_while_inactive) {
      lost_while_inactive = false;
      InputAcquire();
      if (display_ != nullptr && display_->IsPrimaryLost()) display_->RestorePrimary();
    }
  } else {
    if (display_ != nullptr && display_->IsPrimaryLost()) lost_while_inactive = true;
    active_ = 0;
  }
  InputAcquire();
  return 0;
}

// In full screen the menu bar shows while the pointer is on the top two rows and goes at the first movement
// below it.
intptr_t GameWindow::OnMouseMove(uint32_t message, uintptr_t wparam, intptr_t lparam) {
  if (display_ == nullptr || display_->IsWindowed() || menu_ == nullptr)
    return Window::WindowProc(message, wparam, lparam);
  const int y = host::LparamY(lparam);
  const bool attached = host::GetMenu(handle_) != nullptr;
  if ((y == 0 || y == 1) && !attached) {
    AttachMenu(menu_);
  } else if (attached) {
    AttachMenu(nullptr);
  } else {
    return Window::WindowProc(message, wparam, lparam);
  }
  return 0;
}

int GameWindow::ToggleFullScreen() {
  if (display_ == nullptr) return 0;
  if (display_->IsWindowed()) {
    AttachMenu(nullptr);
    display_->SwitchMode(1);
    // Still windowed here means the switch did not take effect, so the menu taken off above goes
    // back.
    if (display_->IsWindowed() && menu_ != nullptr) AttachMenu(menu_);
  } else {
    if (menu_ != nullptr) AttachMenu(menu_);
    display_->SwitchMode(0);
  }
  return 1;
}

// A null handle takes the menu off the window; the bar is redrawn either way.
void GameWindow::AttachMenu(host::MenuHandle menu) {
  host::SetMenu(handle_, menu);
  host::DrawMenuBar(handle_);
}
