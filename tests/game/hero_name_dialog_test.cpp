/*
 * Drives the hero name dialog with queued user steps and checks what it writes into the system
 * data. The steps have to be queued before the dialog is shown, because the call returns only once
 * the dialog has closed. The names are global, so the fixture fills them before the test and
 * empties them after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/dialog_user.h"
#include "script/scr_gui/settings_dialogs.h"
#include "script/scr_gui/system_data.h"
#include "tests/game/dialog_fixture.h"

namespace {

constexpr int kFamily = 1061;
constexpr int kGiven = 1062;

class HeroNameDialog : public testing::Test {
 protected:
  HeroNameDialog() {
    SetHeroName(g_SystemData.family_name, "山田");
    SetHeroName(g_SystemData.given_name, "太郎");
  }
  ~HeroNameDialog() override {
    SetHeroName(g_SystemData.family_name, "");
    SetHeroName(g_SystemData.given_name, "");
  }

  DialogHost dialogs_;
};

// A refused OK leaves the dialog open for the next step. The first is refused for the empty family
// name, the second, by Return, for the empty given name, and the third is taken.
TEST_F(HeroNameDialog, TakesBothNamesOnlyAfterOkAndRefusesAnEmptyOne) {
  host::QueueDialogSteps({[](host::DialogUser& user) {
                            EXPECT_EQ(user.Caption(), "主人公名変更");
                            EXPECT_EQ(host::GetDialogItemText(user.Handle(), kFamily), "山田");
                            EXPECT_EQ(host::GetDialogItemText(user.Handle(), kGiven), "太郎");
                            user.Type(kFamily, "");
                            user.Type(kGiven, "花子");
                            user.Click(host::kIdOk);
                          },
                          [](host::DialogUser& user) {
                            EXPECT_STREQ(g_SystemData.given_name, "太郎") << "refused: nothing taken";
                            // The four characters that fit stay in the field through the refusal,
                            // and the third step stores them without typing them again.
                            user.Type(kFamily, "長い長い名字");  // 12 bytes: 8 fit
                            user.Type(kGiven, "");
                            user.Key(host::key::kReturn);
                          },
                          [](host::DialogUser& user) {
                            user.Type(kGiven, "花子");
                            user.Click(host::kIdOk);
                          }});
  EXPECT_EQ(ShowHeroNameDialog(), 1);
  EXPECT_STREQ(g_SystemData.family_name, "長い長い");
  EXPECT_STREQ(g_SystemData.given_name, "花子");

  host::QueueDialogSteps({[](host::DialogUser& user) {
    user.Type(kFamily, "鈴木");
    user.Click(host::kIdCancel);
  }});
  EXPECT_EQ(ShowHeroNameDialog(), -1);
  EXPECT_STREQ(g_SystemData.family_name, "長い長い") << "cancelled";
}

}  // namespace
