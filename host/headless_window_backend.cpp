/*
 * Chooses the window backend in use: the installed one, or a built-in one that needs no display.
 * The built-in one leaves window operations empty and answers queries from the window's record,
 * the reported pointer and the headless monitor list.
 */
#include "host/window_backend.h"
#include "host/window_events.h"

namespace host {
namespace {

// Draws nowhere: windows exist only as their records, and tests report what the player does.
class HeadlessBackend final : public WindowBackend {
 public:
  void Create(NativeWindow&) override {}
  void Destroy(NativeWindow&) override {}
  void Show(NativeWindow&, bool) override {}
  void Raise(NativeWindow&) override {}
  void Focus(NativeWindow&) override {}
  void MenuAttached(NativeWindow&) override {}
  void MenuChanged(NativeWindow&) override {}
  void StyleChanged(NativeWindow&) override {}
  void Placed(NativeWindow&) override {}
  void FullScreenChanged(NativeWindow&) override {}
  void PumpEvents() override {}
  void WaitEvents(uint32_t timeout_ms) override { WaitForPost(timeout_ms); }
  void Wake() override {}
  bool CursorPos(Point* point) override {
    *point = ReportedPointer();
    return true;
  }
  Rect ClientArea(const NativeWindow& window) override {
    if (!window.full_screen) return window.rect;
    const std::vector<MonitorInfo> monitors = HeadlessMonitors();
    // The cast turns a negative index into a huge one, so -1 falls back to monitor 0, as does 2
    // when there are two. The list must hold at least one monitor.
    return monitors[static_cast<size_t>(window.monitor) < monitors.size() ? window.monitor : 0].area;
  }
  std::vector<MonitorInfo> Monitors() override { return HeadlessMonitors(); }
  bool ClassInUseElsewhere(const std::string&) override { return false; }
};

HeadlessBackend headless;
WindowBackend* installed = nullptr;

}  // namespace

WindowBackend& Backend() { return installed != nullptr ? *installed : headless; }

// Null brings the headless backend back. The pointer is not owned, so the backend must outlive its
// use here.
void SetWindowBackend(WindowBackend* backend) { installed = backend; }

}  // namespace host
