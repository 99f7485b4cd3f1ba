/*
 * Turns window-system reports into queued messages and input-device state. Activation, close,
 * pointer, key and menu reports look up the window's record first and stop when there is none. Raw
 * mouse buttons, motion and wheel skip the queue and go straight to the input devices, while one
 * key report can feed both.
 */
#include "host/window_events.h"

#include <algorithm>
#include <atomic>

#include "host/clock.h"
#include "host/input_device.h"
#include "host/key.h"
#include "host/window.h"
#include "host/window_backend.h"

namespace host {
namespace {

std::atomic<bool> application_active{false};
Point reported_pointer;
std::vector<MonitorInfo> headless_monitors{MonitorInfo{Rect{0, 0, 1920, 1080}, "headless", 60}};

}  // namespace

void ReportActivation(WindowHandle window, bool active, bool by_click) {
  if (WindowRecord(window) == nullptr) return;
  // Comes before the post below, so kActivateApp is queued ahead of kActivate. Losing activation
  // here leaves the application flag as it was.
  if (active) ReportApplicationActivation(true);
  // The keys now go to another window (a dialog, a box, another program): their releases will not come here.
  if (!active) ReleaseAllInput();
  PostMessage(window, msg::kActivate, active ? (by_click ? kClickActive : kActive) : kInactive, 0);
}

void ReportApplicationActivation(bool active) {
  if (application_active.exchange(active) == active) return;
  if (!active) ReleaseAllInput();
  for (WindowHandle window : LiveWindows()) PostMessage(window, msg::kActivateApp, active ? 1 : 0, 0);
}

bool ApplicationActive() { return application_active.load(); }

void ReportExpose(WindowHandle window, const Rect& rect) { InvalidateRect(window, &rect); }

void ReportPointerMove(WindowHandle window, int x, int y) {
  const NativeWindow* record = WindowRecord(window);
  if (record == nullptr) return;
  // Taken before the clamp, so over a band the stored position stays on the band while the message
  // carries the edge pixel.
  reported_pointer = ClientToDesktop(LetterboxOf(*record), Point{x, y});
  // A full-screen mode keeps the pointer on its screen: over a band it is at the frame's nearest edge.
  if (record->full_screen) {
    // The right edge is exclusive: a client 640 wide allows 0 to 639. The inner max keeps the
    // upper bound from dropping below 0, since std::clamp needs ordered bounds.
    x = std::clamp(x, 0, std::max(record->rect.right - record->rect.left - 1, 0));
    y = std::clamp(y, 0, std::max(record->rect.bottom - record->rect.top - 1, 0));
  }
  PostMessage(window, msg::kMouseMove, 0, PointLparam(x, y));
}

void ReportMouseButton(int button, bool down) { FeedMouseButton(button, down); }

void ReportMouseMotion(int dx, int dy) { FeedMouseMotion(dx, dy); }

void ReportMouseWheel(int delta) { FeedMouseWheel(delta); }

void ReportCloseRequest(WindowHandle window) {
  if (WindowRecord(window) != nullptr) PostMessage(window, msg::kClose, 0, 0);
}

void ReportKey(WindowHandle window, const KeyReport& key) {
  if (WindowRecord(window) == nullptr) return;
  // Done before the code test, so a key without a message still reaches the input devices. The
  // range test stops the cast from folding 257 into 1.
  if (key.scan_code != 0 && key.scan_code < 256) FeedKey(static_cast<uint8_t>(key.scan_code), key.down);
  if (key.code == 0) return;
  const bool alt = (key.modifiers & modifier::kAlt) != 0;
  // Testing Alt's own code makes its release a kSysKeyUp even when the modifiers no longer hold
  // the Alt bit.
  const bool system = alt || key.code == key::kAlt || key.code == key::kF10;
  Message queued;
  queued.window = window;
  queued.message = key.down ? (system ? msg::kSysKeyDown : msg::kKeyDown) : (system ? msg::kSysKeyUp : msg::kKeyUp);
  queued.wparam = key.code;
  queued.lparam = KeyLparam(key.scan_code, alt, !key.down);
  queued.time = TimeGetTime();
  queued.modifiers = key.modifiers;
  queued.character = key.down ? key.character : 0;
  Enqueue(queued);
}

void ReportMenuChoice(WindowHandle window, uint32_t id) {
  const NativeWindow* record = WindowRecord(window);
  if (record == nullptr || record->menu == nullptr || !IsMenuCommandEnabled(record->menu, id)) return;
  // The mask keeps the high word 0, which marks a menu choice: 0x12345 goes out as 0x2345.
  PostMessage(window, msg::kCommand, id & 0xFFFF, 0);
}

Point ReportedPointer() { return reported_pointer; }

void SetHeadlessMonitors(const std::vector<MonitorInfo>& monitors) {
  if (!monitors.empty()) headless_monitors = monitors;
}

std::vector<MonitorInfo> HeadlessMonitors() { return headless_monitors; }

}  // namespace host
