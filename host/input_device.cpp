/*
 * Collects keyboard and mouse input in one shared record that the feeding functions write and the
 * reading functions copy out. Keys and buttons keep their state across readings, while movement
 * and wheel are running sums that a mouse reading takes and clears.
 */
#include "host/input_device.h"

#include <cstring>

#include "host/window_events.h"

namespace host {
namespace {

struct Devices {
  uint8_t keys[256] = {};
  uint8_t buttons[4] = {};
  int32_t x = 0;
  int32_t y = 0;
  int32_t wheel = 0;
  uint32_t open_failure = 0;
};

Devices devices;

}  // namespace

uint32_t OpenInputDevices() {
  const uint32_t result = devices.open_failure;
  // The requested failure applies once; the next opening succeeds.
  devices.open_failure = 0;
  return result;
}

void FailInputDevices(uint32_t result) { devices.open_failure = result; }

bool AcquireInput() { return ApplicationActive(); }

bool ReadKeyboard(uint8_t (&state)[256]) {
  if (!AcquireInput()) return false;
  std::memcpy(state, devices.keys, sizeof state);
  return true;
}

bool ReadMouse(MouseReading* reading) {
  if (reading == nullptr || !AcquireInput()) return false;
  reading->x = devices.x;
  reading->y = devices.y;
  reading->wheel = devices.wheel;
  std::memcpy(reading->buttons, devices.buttons, sizeof reading->buttons);
  // Motions of 3 and 4 read as 7, then as 0. A refused reading returns earlier and keeps the sums.
  devices.x = devices.y = devices.wheel = 0;
  return true;
}

void FeedKey(uint8_t scan_code, bool down) {
  // Code 0 is ignored, so its state stays up.
  if (scan_code != 0) devices.keys[scan_code] = down ? 0x80 : 0;
}

void FeedMouseButton(int button, bool down) {
  if (button >= 0 && button < 4) devices.buttons[button] = down ? 0x80 : 0;
}

void FeedMouseMotion(int dx, int dy) {
  devices.x += dx;
  devices.y += dy;
}

void FeedMouseWheel(int delta) { devices.wheel += delta; }

void ReleaseAllInput() {
  std::memset(devices.keys, 0, sizeof devices.keys);
  std::memset(devices.buttons, 0, sizeof devices.buttons);
  devices.x = devices.y = devices.wheel = 0;
}

}  // namespace host
