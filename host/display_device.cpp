/*
 * Lists the monitors as display devices and gives full screen on one of them by asking the window
 * code for it. A device comes from Create, is then given its level, its mode and its primary
 * surface in that order when flipping is wanted, and leaves full screen when destroyed. The calls
 * that can be made to fail look up their entry in the shared fault table before they change the
 * device, so a forced failure leaves the device as it was. Mode and fault overrides are
 * process-wide and reach every device.
 */
#include "host/display_device.h"

#include <array>
#include <cstring>

#include "host/encoding.h"
#include "host/window.h"
#include "host/window_backend.h"

namespace host {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kUnknownRefreshRate = 60;
// Clipper is the last enumerator, with value 7, so the table has 8 slots. A call added after it
// must take its place here, or its index would fall outside the array.
constexpr size_t kCalls = static_cast<size_t>(DisplayCall::Clipper) + 1;

struct Seams {
  std::vector<DisplayMode> modes;
  std::array<uint32_t, kCalls> faults{};
};

Seams seams;

// A device's identifier: its place in the list, after a mark of our own.
void IdOf(int monitor, uint8_t (&id)[16]) {
  static const char kMark[12] = {'S', 'o', 'r', 'v', 'i', 'n', 'd', 'D', 'i', 's', 'p', '\0'};
  std::memcpy(id, kMark, sizeof kMark);
  // The index fills the last four bytes, lowest byte first: monitor 1 gives 1, 0, 0, 0. The bytes
  // follow the monitor's place in the list, so an identifier matches another monitor if the order
  // changes.
  for (int i = 0; i < 4; ++i) id[12 + i] = static_cast<uint8_t>(static_cast<uint32_t>(monitor) >> (8 * i));
}

}  // namespace

std::vector<DisplayDeviceInfo> EnumerateDisplayDevices() {
  std::vector<DisplayDeviceInfo> devices;
  const std::vector<MonitorInfo> monitors = Monitors();
  for (size_t i = 0; i < monitors.size(); ++i) {
    const MonitorInfo& monitor = monitors[i];
    DisplayDeviceInfo info;
    info.primary = i == 0;
    const std::string size = std::to_string(monitor.area.right - monitor.area.left) + "x" +
                             std::to_string(monitor.area.bottom - monitor.area.top);
    const std::string name = monitor.name.empty() ? size : Utf8ToCp932(monitor.name) + " " + size;
    // An unnamed first monitor of 1920 by 1080 reads "Primary display (1920x1080)"; a second one
    // named X reads "Display 2 (X 1920x1080)".
    info.description = (info.primary ? std::string("Primary display (") : "Display " + std::to_string(i + 1) + " (") +
                       name + ")";
    info.driver = "display" + std::to_string(i + 1);
    IdOf(static_cast<int>(i), info.id);
    // One more than the index, so that the first monitor does not get zero.
    info.monitor = i + 1;
    devices.push_back(info);
  }
  return devices;
}

std::unique_ptr<DisplayDevice> DisplayDevice::Create(const uint8_t* id, uint32_t* result) {
  uint32_t ignored = 0;
  if (result == nullptr) result = &ignored;
  *result = DisplayFault(DisplayCall::Create);
  if (*result != 0) return nullptr;
  int monitor = 0;
  if (id != nullptr) {
    // A given identifier has to match a listed device; -1 stands until one does. A null identifier
    // skips the search and keeps monitor 0.
    monitor = -1;
    const std::vector<DisplayDeviceInfo> devices = EnumerateDisplayDevices();
    for (size_t i = 0; i < devices.size(); ++i)
      if (std::memcmp(devices[i].id, id, sizeof devices[i].id) == 0) monitor = static_cast<int>(i);
    if (monitor < 0) {
      *result = display_result::kNoDevice;
      return nullptr;
    }
  }
  return std::unique_ptr<DisplayDevice>(new DisplayDevice(monitor));
}

DisplayDevice::~DisplayDevice() { RestoreDisplayMode(); }

std::vector<DisplayMode> DisplayDevice::Modes() const {
  if (!seams.modes.empty()) return seams.modes;
  const std::vector<MonitorInfo> monitors = Monitors();
  // An index beyond the present list, as when a monitor has gone since the device was made, falls
  // back to the first one.
  const MonitorInfo& monitor = monitors[static_cast<size_t>(monitor_) < monitors.size() ? monitor_ : 0];
  const int rate = monitor.refresh_rate > 0 ? monitor.refresh_rate : kUnknownRefreshRate;
  return {DisplayMode{kWidth, kHeight, 16, rate}, DisplayMode{kWidth, kHeight, 32, rate}};
}

uint32_t DisplayDevice::SetCooperativeLevel(WindowHandle window, bool exclusive_full_screen) {
  if (const uint32_t fault = DisplayFault(exclusive_full_screen ? DisplayCall::ExclusiveLevel : DisplayCall::NormalLevel))
    return fault;
  if (exclusive_full_screen && !IsWindow(window)) return display_result::kInvalidParams;
  // This must come before window_ is replaced, because the window that leaves full screen is the
  // one stored when the mode was set.
  if (!exclusive_full_screen) RestoreDisplayMode();
  window_ = window;
  exclusive_ = exclusive_full_screen;
  return display_result::kOk;
}

uint32_t DisplayDevice::SetDisplayMode(int width, int height, int bit_count, int refresh_rate) {
  if (const uint32_t fault = DisplayFault(DisplayCall::SetMode)) return fault;
  if (!exclusive_) return display_result::kNotExclusive;
  for (const DisplayMode& mode : Modes()) {
    if (mode.width != width || mode.height != height || mode.bit_count != bit_count) continue;
    // A rate of 0 matches whatever rate is listed, and the first match wins: 800, 600, 32, 0 takes
    // the second built-in mode at the monitor's rate.
    if (refresh_rate != 0 && mode.refresh_rate != refresh_rate) continue;
    // The mode is recorded only after the window has gone full screen, so a refusal keeps the
    // earlier mode_ and mode_set_.
    if (!SetFullScreen(window_, true, monitor_)) return display_result::kFailed;
    mode_ = mode;
    mode_set_ = true;
    return display_result::kOk;
  }
  return display_result::kNoSuchMode;
}

uint32_t DisplayDevice::RestoreDisplayMode() {
  if (!mode_set_) return display_result::kOk;
  // Clearing the flag makes a repeated call, such as the destructor's after an explicit restore,
  // do nothing.
  mode_set_ = false;
  SetFullScreen(window_, false, monitor_);
  return display_result::kOk;
}

uint32_t DisplayDevice::CreatePrimarySurface(int back_buffers, std::unique_ptr<DisplaySurface>* surface) {
  if (surface == nullptr) return display_result::kInvalidParams;
  // Emptied before the checks, so every later failure leaves the caller with null; a surface
  // already held there is destroyed.
  surface->reset();
  if (const uint32_t fault = DisplayFault(DisplayCall::PrimarySurface)) return fault;
  if (back_buffers > 0) {
    // The level alone is not enough: the surfaces take their size and depth from mode_, which
    // SetDisplayMode fills in.
    if (!exclusive_ || !mode_set_) return display_result::kNotExclusive;
    auto primary = std::make_unique<DisplaySurface>(mode_.width, mode_.height, mode_.bit_count, true);
    primary->AttachBackBuffer(std::make_unique<DisplaySurface>(mode_.width, mode_.height, mode_.bit_count, false));
    *surface = std::move(primary);
    return display_result::kOk;
  }
  const std::vector<MonitorInfo> monitors = Monitors();
  // Without back buffers no level or mode is needed, and the surface covers the monitor's whole
  // area at 32 bits.
  const Rect area = monitors[static_cast<size_t>(monitor_) < monitors.size() ? monitor_ : 0].area;
  *surface = std::make_unique<DisplaySurface>(area.right - area.left, area.bottom - area.top, 32, true);
  return display_result::kOk;
}

uint32_t DisplayDevice::CreateOffscreenSurface(int width, int height, std::unique_ptr<DisplaySurface>* surface) {
  if (surface == nullptr) return display_result::kInvalidParams;
  surface->reset();
  if (const uint32_t fault = DisplayFault(DisplayCall::OffscreenSurface)) return fault;
  if (width <= 0 || height <= 0) return display_result::kInvalidParams;
  *surface = std::make_unique<DisplaySurface>(width, height, 32, false);
  return display_result::kOk;
}

uint32_t DisplayDevice::CreateClipper(std::unique_ptr<DisplayClipper>* clipper) {
  if (clipper == nullptr) return display_result::kInvalidParams;
  clipper->reset();
  if (const uint32_t fault = DisplayFault(DisplayCall::Clipper)) return fault;
  *clipper = std::make_unique<DisplayClipper>();
  return display_result::kOk;
}

void SetDisplayModes(const std::vector<DisplayMode>& modes) { seams.modes = modes; }

void FailDisplayCall(DisplayCall call, uint32_t result) { seams.faults[static_cast<size_t>(call)] = result; }

void ResetDisplayFaults() { seams.faults.fill(0); }

// Zero means no fault is set and the caller goes on. Surfaces ask here too, for their back buffer.
uint32_t DisplayFault(DisplayCall call) { return seams.faults[static_cast<size_t>(call)]; }

}  // namespace host
