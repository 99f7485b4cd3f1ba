/*
 * Checks that each monitor is listed as a display device, that a device takes a window in and out
 * of full screen, and that tests can replace the mode list and force calls to fail. A device is
 * made from an identifier in the list, or from null. The exclusive level has to be set before a
 * display mode or a flipping primary surface is accepted. Modes and faults are set through free
 * functions, not on a device, so the last test puts both back before it ends.
 */
#include "host/display_device.h"

#include <gtest/gtest.h>

#include <cstring>

#include "host/window.h"
#include "host/window_events.h"
#include "tests/support/message_log.h"
#include "tests/support/two_monitors.h"

namespace {

namespace result = host::display_result;

TEST(DisplayDevice, OneDevicePerMonitorThePrimaryFirstAndWithoutAnIdentifier) {
  UseTwoHeadlessMonitors();
  const std::vector<host::DisplayDeviceInfo> devices = host::EnumerateDisplayDevices();
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_TRUE(devices[0].primary);
  EXPECT_FALSE(devices[1].primary);
  EXPECT_EQ(devices[0].description, "Primary display (1280x1024)");
  EXPECT_EQ(devices[1].description, "Display 2 (Wide 1920x1080)");
  EXPECT_NE(std::memcmp(devices[0].id, devices[1].id, 16), 0);
  EXPECT_NE(devices[0].monitor, devices[1].monitor);

  // Starts at 1 so that the 0 expected below proves Create stores a result on success too.
  uint32_t made = 1;
  const std::unique_ptr<host::DisplayDevice> second = host::DisplayDevice::Create(devices[1].id, &made);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(made, 0u);
  EXPECT_EQ(second->MonitorIndex(), 1);
  const std::vector<host::DisplayMode> modes = second->Modes();
  ASSERT_EQ(modes.size(), 2u);
  EXPECT_EQ(modes[0].bit_count, 16);
  EXPECT_EQ(modes[1].bit_count, 32);
  EXPECT_EQ(modes[1].width, 800);
  EXPECT_EQ(modes[1].refresh_rate, 75) << "the monitor's own rate";
  EXPECT_EQ(host::DisplayDevice::Create(nullptr, &made)->Modes()[0].refresh_rate, 60) << "unknown: 60 Hz";

  uint8_t unknown[16] = {1};
  EXPECT_EQ(host::DisplayDevice::Create(unknown, &made), nullptr);
  EXPECT_EQ(made, result::kNoDevice);
}

TEST(DisplayDevice, TheModeTakesTheWindowFullScreenOnItsMonitorUntilTheNormalLevel) {
  UseTwoHeadlessMonitors();
  const host::WindowHandle window = CreateLoggingWindow("device");
  uint32_t made = 0;
  std::unique_ptr<host::DisplayDevice> device = host::DisplayDevice::Create(host::EnumerateDisplayDevices()[1].id, &made);
  ASSERT_NE(device, nullptr);

  EXPECT_EQ(device->SetDisplayMode(800, 600, 32, 0), result::kNotExclusive);
  std::unique_ptr<host::DisplaySurface> primary;
  EXPECT_EQ(device->CreatePrimarySurface(1, &primary), result::kNotExclusive) << "flipping needs full screen";
  ASSERT_EQ(device->SetCooperativeLevel(window, true), 0u);
  // The modes offered have 16 or 32 bits, so 24 matches none of them.
  EXPECT_EQ(device->SetDisplayMode(800, 600, 24, 0), result::kNoSuchMode);
  EXPECT_EQ(device->SetDisplayMode(800, 600, 32, 60), result::kNoSuchMode) << "the monitor runs at 75 Hz";
  // Neither the exclusive level nor a refused mode changes the window; it takes an accepted mode
  // to do that.
  EXPECT_FALSE(host::IsFullScreen(window));
  ASSERT_EQ(device->SetDisplayMode(800, 600, 32, 75), 0u);
  EXPECT_TRUE(host::IsFullScreen(window));
  // 800 x 600 grows by 1.8 to 1440 x 1080 on the 1920 x 1080 monitor, which leaves (1920 - 1440) /
  // 2 = 240 pixels at each side. That monitor begins at x = 1280, where the primary ends.
  EXPECT_EQ(host::GetWindowRect(window).left, 1280 + 240) << "on the device's monitor";

  ASSERT_EQ(device->CreatePrimarySurface(1, &primary), 0u);
  host::DisplaySurface* back = nullptr;
  ASSERT_EQ(primary->GetAttachedBackBuffer(&back), 0u);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Width(), 800);
  EXPECT_EQ(back->BitCount(), 32);
  EXPECT_EQ(back->GetAttachedBackBuffer(&back), result::kFailed) << "a back buffer has none";

  ASSERT_EQ(device->SetCooperativeLevel(window, false), 0u);
  EXPECT_FALSE(host::IsFullScreen(window)) << "the normal level gives full screen back";
  ASSERT_EQ(device->SetCooperativeLevel(window, true), 0u);
  // The normal level ended the earlier mode, so a mode has to be set again. A rate of 0 accepts
  // the monitor's own, where 60 was refused.
  ASSERT_EQ(device->SetDisplayMode(800, 600, 16, 0), 0u);
  EXPECT_TRUE(host::IsFullScreen(window));
  // The device goes while the window still exists and is full screen, so its end has to restore
  // the window.
  device.reset();
  EXPECT_FALSE(host::IsFullScreen(window)) << "and so does the device going";
  host::DestroyWindow(window);
}

TEST(DisplayDevice, TestsSetTheModesAndTheFailures) {
  const host::WindowHandle window = CreateLoggingWindow("seams");
  host::SetDisplayModes({host::DisplayMode{640, 480, 8, 0}});
  uint32_t made = 0;
  std::unique_ptr<host::DisplayDevice> device = host::DisplayDevice::Create(nullptr, &made);
  ASSERT_EQ(device->Modes().size(), 1u);
  EXPECT_EQ(device->Modes()[0].bit_count, 8);

  host::FailDisplayCall(host::DisplayCall::ExclusiveLevel, result::kFailed);
  EXPECT_EQ(device->SetCooperativeLevel(window, true), result::kFailed);
  EXPECT_EQ(device->SetCooperativeLevel(window, false), 0u) << "only the call asked for fails";
  host::FailDisplayCall(host::DisplayCall::Create, result::kInvalidParams);
  EXPECT_EQ(host::DisplayDevice::Create(nullptr, &made), nullptr);
  EXPECT_EQ(made, result::kInvalidParams);
  host::ResetDisplayFaults();
  // An empty list brings the built-in modes back, hence the two modes counted below.
  host::SetDisplayModes({});
  EXPECT_NE(host::DisplayDevice::Create(nullptr, &made), nullptr);
  EXPECT_EQ(host::DisplayDevice::Create(nullptr, &made)->Modes().size(), 2u);
  host::DestroyWindow(window);
}

}  // namespace
