/*
 * Checks the driver dialog's answers with a scripted user, queued before each call because the
 * call returns only when the dialog has closed. The script works on the open dialog, so it can
 * read the items as well as choose and click. The last test hands ShowDriverDialog to
 * Display::Init as its chooser, which ties the answer to the monitor that full screen uses.
 */
#include "dxdraw/driver_dialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "dxdraw/display.h"
#include "host/dialog_user.h"
#include "host/key.h"
#include "host/window.h"
#include "host/window_events.h"
#include "platform/instance_handle.h"
#include "resources/program_resources.h"
#include "tests/support/message_log.h"
#include "tests/support/two_monitors.h"

namespace {

// Item number of the device list in the dialog, used both to select and to read.
constexpr int kCombo = 1000;

class DriverDialog : public testing::Test {
 protected:
  void SetUp() override {
    SetInstanceHandle(&program_);
    UseTwoHeadlessMonitors();
  }

  const host::Module program_{ProgramResourceText()};
};

TEST_F(DriverDialog, ListsEveryDeviceSelectsTheFirstAndAnswersTheChoiceOrMinusOne) {
  DeviceRecord records[3];
  for (int i = 0; i < 3; ++i) records[i].description[0] = static_cast<char>('a' + i);
  const DeviceList list{3, records};
  struct Case {
    std::vector<host::DialogStep> steps;
    int chosen;
    const char* what;
  } cases[] = {
      {{[](host::DialogUser& user) { user.Click(host::kIdOk); }}, 0, "OK as it opens: the first"},
      {{[](host::DialogUser& user) {
         user.Select(kCombo, 2);
         user.Key(host::key::kReturn);
       }},
       2, "another one, and Enter"},
      {{[](host::DialogUser& user) {
         // A choice is made first, so that -1 shows that cancelling discards it.
         user.Select(kCombo, 1);
         user.Click(host::kIdCancel);
       }},
       -1, "cancelled"},
      {{[](host::DialogUser& user) { user.Close(); }}, -1, "the close box"},
  };
  // Not const, because the steps are moved into the queue; each case can be run only once.
  for (Case& c : cases) {
    host::QueueDialogSteps(std::move(c.steps));
    EXPECT_EQ(ShowDriverDialog(&list), c.chosen) << c.what;
  }

  host::QueueDialogSteps({[](host::DialogUser& user) {
    EXPECT_EQ(user.Caption(), "ドライバの選択");
    const host::DialogHandle dialog = user.Handle();
    ASSERT_EQ(host::GetDialogItemCount(dialog, kCombo), 3);
    EXPECT_EQ(host::GetDialogItemString(dialog, kCombo, 1), "b");
    EXPECT_EQ(host::GetDialogItemSelection(dialog, kCombo), 0);
    EXPECT_EQ(host::GetDialogItemText(dialog, 2), "ｷｬﾝｾﾙ");
    user.Click(host::kIdOk);
  }});
  EXPECT_EQ(ShowDriverDialog(&list), 0);
}

TEST_F(DriverDialog, ThePlayersChoiceIsTheDeviceTheDisplayRunsOn) {
  const host::WindowHandle window = CreateLoggingWindow("driver");
  host::QueueDialogSteps({[](host::DialogUser& user) {
    EXPECT_EQ(host::GetDialogItemString(user.Handle(), kCombo, 0), "Primary display (1280x1024)");
    EXPECT_EQ(host::GetDialogItemString(user.Handle(), kCombo, 1), "Display 2 (Wide 1920x1080)");
    user.Select(kCombo, 1);
    user.Click(host::kIdOk);
  }});
  {
    // The inner block destroys this Display before the next one is set up on the same window.
    Display display;
    ASSERT_EQ(display.Init(window, 800, 600, 24, 1, &ShowDriverDialog, 0), 0u);
    EXPECT_EQ(host::GetWindowRect(window).left, 1280 + 240) << "full screen on the second monitor";
  }
  host::QueueDialogSteps({[](host::DialogUser& user) { user.Key(host::key::kEscape); }});
  {
    Display display;
    ASSERT_EQ(display.Init(window, 800, 600, 24, 1, &ShowDriverDialog, 0), 0u);
    // The primary is 1280 x 1024. At 1.6 times the frame is 960 rows high, and half of the
    // remaining 64 is 32.
    EXPECT_EQ(host::GetWindowRect(window).top, 32) << "cancelled: on the primary";
  }
  host::DestroyWindow(window);
}

}  // namespace
