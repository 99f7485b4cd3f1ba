/*
 * Feeds key, mouse and activation reports into the host's input state and checks what ReadKeyboard
 * and ReadMouse then answer. Readings fail while the application is inactive, so the fixture
 * activates it before a test runs. A key report has two effects, a held scan code and perhaps a
 * queued message, and the tests look at them separately through Held and TakeAll.
 */
#include "host/input_device.h"

#include <gtest/gtest.h>

#include "host/key.h"
#include "host/scan_code.h"
#include "host/window_events.h"
#include "tests/support/message_log.h"

namespace {

class InputDevices : public testing::Test {
 protected:
  void SetUp() override {
    window_ = CreateLoggingWindow("input");
    host::ReportApplicationActivation(true);
    // Drops what creation and activation may have queued, so that later counts cover the test's
    // own reports.
    TakeAll();
  }
  void TearDown() override { host::DestroyWindow(window_); }

  // A failed reading also answers false, and the array is then not looked at. A test that expects
  // false must therefore know that the application is active.
  bool Held(uint8_t scan) {
    uint8_t state[256];
    return host::ReadKeyboard(state) && (state[scan] & 0x80) != 0;
  }

  host::WindowHandle window_ = nullptr;
};

TEST_F(InputDevices, KeysAreHeldByScanCodeWithOrWithoutAMessage) {
  host::ReportKey(window_, host::KeyReport{host::key::kUp, host::scan::kUp, 0, 0, true});
  host::ReportKey(window_, host::KeyReport{0, host::scan::kNumpadEnter, 0, 0, true});
  EXPECT_TRUE(Held(host::scan::kUp));
  EXPECT_TRUE(Held(host::scan::kNumpadEnter)) << "a key that makes no message still counts";
  // The two Enter keys have scan codes of their own; holding one must not show as the other.
  EXPECT_FALSE(Held(host::scan::kReturn));
  EXPECT_EQ(TakeAll().size(), 1u) << "only the key with a code was queued";

  host::ReportKey(window_, host::KeyReport{host::key::kUp, host::scan::kUp, 0, 0, false});
  EXPECT_FALSE(Held(host::scan::kUp));
}

TEST_F(InputDevices, AWindowThatStopsBeingActiveLetsGoOfWhatWasHeld) {
  host::ReportKey(window_, host::KeyReport{host::key::kReturn, host::scan::kReturn, 0, 0, true});
  host::ReportActivation(window_, false);  // a dialog of the program took the keyboard
  EXPECT_TRUE(host::ApplicationActive());
  EXPECT_FALSE(Held(host::scan::kReturn));
}

TEST_F(InputDevices, NothingReadsWhileInactiveAndWhatWasHeldIsLetGo) {
  host::ReportKey(window_, host::KeyReport{host::key::kShift, host::scan::kLeftShift, 0, 0, true});
  host::ReportMouseButton(0, true);
  host::ReportApplicationActivation(false);
  uint8_t state[256];
  host::MouseReading mouse;
  EXPECT_FALSE(host::ReadKeyboard(state));
  EXPECT_FALSE(host::ReadMouse(&mouse));
  EXPECT_FALSE(host::AcquireInput());

  // The release happened in another program: it never comes.
  host::ReportApplicationActivation(true);
  // Reading works again here, so false means the key was released.
  EXPECT_FALSE(Held(host::scan::kLeftShift));
  ASSERT_TRUE(host::ReadMouse(&mouse));
  EXPECT_EQ(mouse.buttons[0], 0);
}

TEST_F(InputDevices, TheMouseReadsItsMovementSinceTheReadingBefore) {
  host::ReportMouseButton(2, true);
  host::ReportMouseButton(5, true);  // no such button
  host::ReportMouseMotion(3, -4);
  host::ReportMouseMotion(2, 1);
  host::ReportMouseWheel(-120);
  host::MouseReading mouse;
  ASSERT_TRUE(host::ReadMouse(&mouse));
  // Reports add up until they are read: 3 + 2 = 5 across, -4 + 1 = -3 down.
  EXPECT_EQ(mouse.x, 5);
  EXPECT_EQ(mouse.y, -3);
  EXPECT_EQ(mouse.wheel, -120);
  EXPECT_EQ(mouse.buttons[2], 0x80);
  EXPECT_EQ(mouse.buttons[0] | mouse.buttons[1] | mouse.buttons[3], 0);

  ASSERT_TRUE(host::ReadMouse(&mouse));
  EXPECT_EQ(mouse.x | mouse.y | mouse.wheel, 0) << "taken by the reading";
  EXPECT_EQ(mouse.buttons[2], 0x80) << "held until let go";
}

}  // namespace
