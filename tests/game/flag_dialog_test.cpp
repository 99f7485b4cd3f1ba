/*
 * Opens the flag dialog four times in a row, each time with queued steps that act as the user and
 * close it. The number it shows is carried from one opening to the next, so the four visits form a
 * chain and must keep their order. The return value tells the ways out apart: 1 for the close
 * button, -1 for Escape.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/dialog_user.h"
#include "script/scr_gui/settings_dialogs.h"
#include "script/scr_gui/system_data.h"
#include "tests/game/dialog_fixture.h"

namespace {

constexpr int kUpDown = 1026;
constexpr int kNumber = 1027;
constexpr int kOn = 1028;
constexpr int kOff = 1029;
constexpr int kClose = 1;

std::string Number(host::DialogUser& user) { return host::GetDialogItemText(user.Handle(), kNumber); }

TEST(FlagDialog, RemembersTheNumberItClosedOnAndChangesNoFlag) {
  DialogHost dialogs;
  // A copy taken before the first visit, so the flags can be compared byte by byte after ON and
  // OFF were clicked.
  const SystemData before = g_SystemData;
  host::QueueDialogSteps({[](host::DialogUser& user) {
                            EXPECT_EQ(Number(user), "0") << "0 the first time";
                            user.Type(kNumber, "2046");
                            // The first step up takes 2046 to 2047 and the second has to leave it
                            // there.
                            user.Scroll(kUpDown, host::scroll::kLineUp);
                            user.Scroll(kUpDown, host::scroll::kLineUp);
                            user.Click(kOn);
                            user.Click(kOff);
                          },
                          [](host::DialogUser& user) {
                            EXPECT_EQ(Number(user), "2047") << "the arrows stop at 2047";
                            user.Focus(kNumber);
                            // This Enter must not close the dialog: the next step still needs it
                            // open, and only its Enter on the focused button gives the result 1.
                            user.Key(host::key::kReturn);
                          },
                          [](host::DialogUser& user) {
                            EXPECT_EQ(host::GetDialogFocus(user.Handle()), kClose) << "Enter in the edit: to the button";
                            user.Key(host::key::kReturn);
                          }});
  EXPECT_EQ(ShowFlagDialog(), 1);
  EXPECT_EQ(std::memcmp(before.flags, g_SystemData.flags, sizeof before.flags), 0) << "ON and OFF change no flag";

  host::QueueDialogSteps({[](host::DialogUser& user) {
    EXPECT_EQ(Number(user), "2047");
    user.Type(kNumber, "12");
    user.Key(host::key::kEscape);
  }});
  EXPECT_EQ(ShowFlagDialog(), -1);

  host::QueueDialogSteps({[](host::DialogUser& user) {
    EXPECT_EQ(Number(user), "12") << "Escape keeps the number too";
    // Closing on an empty edit must leave the 12 from the visit before, which the last visit reads
    // back.
    user.Type(kNumber, "");
    user.Click(kClose);
  }});
  EXPECT_EQ(ShowFlagDialog(), 1);

  host::QueueDialogSteps({[](host::DialogUser& user) {
    EXPECT_EQ(Number(user), "12") << "an empty edit is no number";
    user.Click(kClose);
  }});
  EXPECT_EQ(ShowFlagDialog(), 1);
}

}  // namespace
