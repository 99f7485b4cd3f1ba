#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/display_surface.h"
#include "host/window_handle.h"

// The display device: the choice of a monitor, its display modes, and full screen on it. On this desktop a
// program does not change the monitor's mode: "full screen" is the window shown on the whole monitor with
// its client area scaled and letterboxed (host/window.h), and the modes are those a program of 800 × 600 can
// ask for, 800 × 600 at 16 and 32 bits, at the monitor's refresh rate. Calls answer 0 or the failure.
// Main thread only.
namespace host {

namespace display_result {
constexpr uint32_t kOk = 0;
constexpr uint32_t kFailed = 0x80004005;
constexpr uint32_t kInvalidParams = 0x80070057;
constexpr uint32_t kNoSuchMode = 0x80040100;    // the device does not list the mode
constexpr uint32_t kNotExclusive = 0x80040101;  // the call needs the exclusive full-screen level
constexpr uint32_t kNoDevice = 0x80040102;      // no device has the identifier
}  // namespace display_result

// One record per monitor, the primary first.
struct DisplayDeviceInfo {
  std::string description;  // Shift-JIS
  std::string driver;
  bool primary = false;  // the primary has no identifier: it is the default device
  uint8_t id[16] = {};
  uintptr_t monitor = 0;  // nonzero
};
std::vector<DisplayDeviceInfo> EnumerateDisplayDevices();

struct DisplayMode {
  int width = 0;
  int height = 0;
  int bit_count = 0;
  int refresh_rate = 0;  // Hz; in a request 0 takes the device's own
};

class DisplayDevice {
 public:
  // The device with the identifier of an EnumerateDisplayDevices record, null for the primary. Null, with
  // the failure in *result, when it cannot be made.
  static std::unique_ptr<DisplayDevice> Create(const uint8_t* id, uint32_t* result);
  // Gives back full screen when it holds it.
  ~DisplayDevice();
  DisplayDevice(const DisplayDevice&) = delete;
  DisplayDevice& operator=(const DisplayDevice&) = delete;

  // Every mode, in the device's order.
  std::vector<DisplayMode> Modes() const;

  // Exclusive full screen for the window, or the normal level (which gives back full screen).
  uint32_t SetCooperativeLevel(WindowHandle window, bool exclusive_full_screen);
  // At the exclusive level: the mode must be listed; the window then shows full screen on the monitor.
  uint32_t SetDisplayMode(int width, int height, int bit_count, int refresh_rate);
  // The window windowed again; nothing when no mode was set.
  uint32_t RestoreDisplayMode();

  // The primary surface; with back buffers (only one is kept) a flipping one, which needs the exclusive level.
  uint32_t CreatePrimarySurface(int back_buffers, std::unique_ptr<DisplaySurface>* surface);
  uint32_t CreateOffscreenSurface(int width, int height, std::unique_ptr<DisplaySurface>* surface);
  uint32_t CreateClipper(std::unique_ptr<DisplayClipper>* clipper);

  int MonitorIndex() const { return monitor_; }
  bool HoldsFullScreen() const { return mode_set_; }

 private:
  explicit DisplayDevice(int monitor) : monitor_(monitor) {}

  int monitor_ = 0;
  WindowHandle window_ = nullptr;
  bool exclusive_ = false;
  bool mode_set_ = false;
  DisplayMode mode_;
};

// Test seams. The modes every device lists from now on (empty: the modes above again); a call that answers
// `result` until the faults are reset.
void SetDisplayModes(const std::vector<DisplayMode>& modes);
enum class DisplayCall { Create, ExclusiveLevel, NormalLevel, SetMode, PrimarySurface, BackBuffer, OffscreenSurface, Clipper };
void FailDisplayCall(DisplayCall call, uint32_t result);
void ResetDisplayFaults();
// What the call answers for now: 0 or the failure asked for.
uint32_t DisplayFault(DisplayCall call);

}  // namespace host
