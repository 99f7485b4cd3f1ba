#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/letterbox.h"
#include "host/window.h"

// Inside host/: the window record, and what a window system provides to keep the contract of host/window.h.
// host/window.cpp and host/message_queue.cpp hold the state every backend shares (the windows, their
// classes, properties and invalid rectangles, the queue); a backend only shows windows and reports events
// through host/window_events.h. The headless backend shows nothing; the desktop one is GTK (host/gtk/).
namespace host {

struct NativeWindow {
  std::string class_name;
  WindowProcedure procedure = nullptr;
  InstanceHandle instance = nullptr;
  StockBrush background = StockBrush::White;
  PointerShape cursor = PointerShape::Arrow;
  std::string title;
  uint32_t style = 0;
  uint32_t ex_style = 0;
  Rect rect;  // the client area in desktop coordinates (windowed)
  WindowHandle parent = nullptr;
  MenuHandle menu = nullptr;
  bool visible = false;
  bool destroying = false;
  bool topmost = false;
  bool full_screen = false;  // shown on the whole of a monitor, the client area letterboxed in it
  int monitor = 0;           // which one (host::Monitors order)
  Rect invalid;  // the part waiting for kPaint, in client coordinates; empty when none
  std::vector<std::pair<std::string, void*>> props;
  void* native = nullptr;  // the backend's own record
};

class WindowBackend {
 public:
  virtual ~WindowBackend() = default;

  // The record is complete (class, title, styles, rectangle); make what shows it, hidden for now.
  virtual void Create(NativeWindow& window) = 0;
  // The procedure has had kNcDestroy; free what Create made.
  virtual void Destroy(NativeWindow& window) = 0;
  virtual void Show(NativeWindow& window, bool show) = 0;
  virtual void Raise(NativeWindow& window) = 0;
  virtual void Focus(NativeWindow& window) = 0;
  // window.menu changed (null: detached): show that bar, or none.
  virtual void MenuAttached(NativeWindow& window) = 0;
  // Something in the window's menu changed: show it as it is now.
  virtual void MenuChanged(NativeWindow& window) = 0;
  // window.style changed: show the frame it asks for (a popup has none).
  virtual void StyleChanged(NativeWindow& window) = 0;
  // window.rect or window.topmost changed: place the window so.
  virtual void Placed(NativeWindow& window) = 0;
  // window.full_screen or window.monitor changed. A full-screen window covers its monitor (the menu bar, when
  // attached, over its client area) and shows the client area letterboxed; back windowed, the window shows
  // at window.rect with the frame its style asks for.
  virtual void FullScreenChanged(NativeWindow& window) = 0;

  // Delivers what the window system has for us through host/window_events.h, never blocking.
  virtual void PumpEvents() = 0;
  // Blocks until the window system has something or the milliseconds pass, or Wake is called.
  virtual void WaitEvents(uint32_t timeout_ms) = 0;
  // Any thread: a message was posted; ends a WaitEvents in progress.
  virtual void Wake() = 0;

  virtual bool CursorPos(Point* point) = 0;
  // The desktop pixels the client area is shown in: windowed, the client area itself; in full screen, the
  // part of the monitor below the menu bar, which the client area is letterboxed into.
  virtual Rect ClientArea(const NativeWindow& window) = 0;
  // The monitors, the primary one first; never empty.
  virtual std::vector<MonitorInfo> Monitors() = 0;
  // A window of the class exists in another program (on the same display).
  virtual bool ClassInUseElsewhere(const std::string& class_name) = 0;
};

WindowBackend& Backend();
// Installs a desktop backend; null goes back to headless. Only while no window exists.
void SetWindowBackend(WindowBackend* backend);

// The record of a live window, or null.
NativeWindow* WindowRecord(WindowHandle window);
// Every live window, in creation order.
std::vector<WindowHandle> LiveWindows();

// Where the window's client area shows on the desktop.
Letterbox LetterboxOf(const NativeWindow& window);

// Shows the window on the whole of the monitor (an index of Monitors(); out of range, the primary one), or
// windowed again. The display (host/display_device.h) does this while it holds full screen.
bool SetFullScreen(WindowHandle window, bool full_screen, int monitor);

// The queue, for the event reports: appends a message (a pointer move replaces the window's last queued one).
void Enqueue(const Message& message);
// Forgets the queued messages of a window that is gone.
void DropQueued(WindowHandle window);
// True when a message or a paint waits.
bool AnythingQueued();
// Headless waiting: blocks on the queue until something is posted or the milliseconds pass.
void WaitForPost(uint32_t timeout_ms);

}  // namespace host
