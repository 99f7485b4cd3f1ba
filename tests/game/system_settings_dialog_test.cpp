/*
 * Drives the system settings dialog with queued user steps and checks what its controls show and
 * what closing it leaves in g_Settings, the window log and the run state. A test sets the global
 * records and passes Run its steps, which are played while ShowSystemSettings has the dialog open.
 * Expectations on controls therefore sit inside the steps, and those on stored results follow the
 * call. The last step of a run clicks OK or Cancel. Throughout, a colour bar's position is 255
 * minus the colour's value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/sjis.h"
#include "game/display_objects.h"
#include "game/font_list.h"
#include "game/game_settings.h"
#include "host/dialog_user.h"
#include "script/scr_gui/run_state.h"
#include "script/scr_gui/settings_dialogs.h"
#include "tests/game/dialog_fixture.h"
#include "tests/game/presentation_fixture.h"

namespace {

// These numbers address the dialog's controls and have to match the dialog's own, or a step would
// click or read another control.
constexpr int kWindowed = 1028;
constexpr int kFullScreen = 1029;
constexpr int kDrawNormal = 1030;
constexpr int kDrawFast = 1031;
constexpr int kRed = 1032;
constexpr int kGreen = 1033;
constexpr int kBlue = 1034;
constexpr int kAlpha = 1035;
constexpr int kDefault = 1036;
constexpr int kFonts = 1037;
constexpr int kPreview = 1045;
constexpr int kStopAtUnread = 1043;
constexpr int kChoiceCancelsSkip = 1044;

using host::DialogUser;

// A running game's presentation (its message box takes the colour), the display not windowed, the fonts
// the run loop found.
class SystemSettings : public PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    dialogs_.emplace();
    // "Ａ" stands at both 0 and 3, which shows which of two equal names a search picks. The live
    // face "Ｂ" is at index 2.
    g_FontList = std::make_unique<std::vector<std::string>>(std::vector<std::string>{"Ａ", "ＭＳ 明朝", "Ｂ", "Ａ"});
    SjisCopy(g_Settings.font_name, sizeof g_Settings.font_name, "Ｂ");
    // Whatever set-up put in the window log is dropped here, so the first comparison in a test
    // sees its own entries alone.
    TakeWindowLog();
  }
  void TearDown() override {
    g_FontList.reset();
    dialogs_.reset();
    PresentationTest::TearDown();
  }

  // The steps must be queued before the dialog opens, because ShowSystemSettings returns only
  // after they have closed it.
  void Run(std::vector<host::DialogStep> steps) {
    host::QueueDialogSteps(std::move(steps));
    ShowSystemSettings();
  }

  // Optional, so that it can be built after the base set-up and destroyed before the base
  // tear-down.
  std::optional<DialogHost> dialogs_;
};

TEST_F(SystemSettings, OpensOnTheSettingsAndTheFontInUse) {
  g_Settings.display_speed = 1;
  g_Settings.text_skip2 = 0;
  Run({[](DialogUser& user) {
    const host::DialogHandle dialog = user.Handle();
    EXPECT_EQ(user.Caption(), "システム設定");
    EXPECT_TRUE(host::IsDialogButtonChecked(dialog, kFullScreen)) << "the display is not windowed";
    EXPECT_FALSE(host::IsDialogButtonChecked(dialog, kWindowed));
    EXPECT_TRUE(host::IsDialogButtonChecked(dialog, kDrawFast));
    EXPECT_TRUE(host::IsDialogButtonChecked(dialog, kStopAtUnread));
    EXPECT_FALSE(host::IsDialogButtonChecked(dialog, kChoiceCancelsSkip));
    // With red and green at 64, blue at 240 and alpha at 160, the bars stand at 191, 191, 15 and
    // 95.
    const std::pair<int, int> bars[] = {{kRed, 255 - 64}, {kGreen, 255 - 64}, {kBlue, 255 - 240}, {kAlpha, 255 - 160}};
    for (const auto& [bar, position] : bars) EXPECT_EQ(host::GetDialogItemPosition(dialog, bar), position) << bar;
    // The preview pixel reads as 0xRRGGBB: 0x40 is the 64 of red and green, 0xF0 the 240 of blue.
    EXPECT_EQ(PixelAt(dialog, kPreview, 40, 40), 0x4040F0u);
    EXPECT_EQ(host::GetDialogItemCount(dialog, kFonts), 4);
    EXPECT_EQ(host::GetDialogItemSelection(dialog, kFonts), 2) << "the face in use";
    user.Click(host::kIdCancel);
  }});
  // This holds although the dialog was cancelled, so it comes from opening the dialog and not from
  // OK.
  EXPECT_EQ(g_Settings.full_screen, 1) << "the live record follows the display";

  // "Ｃ" is not in the list, so the selection falls back to "ＭＳ 明朝" at 1; "Ａ" selects 0, the first
  // of its two places.
  const struct {
    const char* live;
    int selected;
  } fonts[] = {{"Ｃ", 1}, {"ＭＳ 明朝", 1}, {"Ａ", 0}};
  for (const auto& font : fonts) {
    SjisCopy(g_Settings.font_name, sizeof g_Settings.font_name, font.live);
    Run({[&font](DialogUser& user) {
      EXPECT_EQ(host::GetDialogItemSelection(user.Handle(), kFonts), font.selected) << font.live;
      user.Click(host::kIdCancel);
    }});
  }
  (*g_FontList)[1] = "Ｄ";
  // With entry 1 renamed, neither "Ｃ" nor the fallback face can be found and the list opens
  // without a selection. OK then stores the fallback name instead of keeping "Ｃ".
  SjisCopy(g_Settings.font_name, sizeof g_Settings.font_name, "Ｃ");
  Run({[](DialogUser& user) {
    EXPECT_EQ(host::GetDialogItemSelection(user.Handle(), kFonts), -1) << "neither the face nor the fallback";
    user.Click(host::kIdOk);
  }});
  EXPECT_STREQ(g_Settings.font_name, "ＭＳ 明朝") << "nothing selected";
}

// Moving towards the top raises the colour: from 64, a line gives 65 or 63 and a page of 16 gives
// 80 or 48. A thumb dragged to position 55 gives 255 - 55 = 200.
TEST_F(SystemSettings, TheColourBarsStandWithTheirTopAt255) {
  struct Case {
    uint32_t code;
    int position;
    int red;
    const char* what;
  } const cases[] = {
      {host::scroll::kLineUp, 0, 65, "a line up"},         {host::scroll::kLineDown, 0, 63, "a line down"},
      {host::scroll::kPageUp, 0, 80, "a page up"},         {host::scroll::kPageDown, 0, 48, "a page down"},
      {host::scroll::kTop, 0, 255, "the top"},             {host::scroll::kBottom, 0, 0, "the bottom"},
      {host::scroll::kThumbTrack, 55, 200, "dragged"},     {host::scroll::kThumbPosition, 0, 255, "dropped at the top"},
  };
  for (const Case& c : cases) {
    // OK in the previous case stored its red, so the defaults are restored to start each case from
    // 64 again.
    g_Settings = GameSettings{};
    Run({[&c](DialogUser& user) { user.Scroll(kRed, c.code, c.position); },
         [&c](DialogUser& user) {
           // Only the red byte may move; green 0x40 and blue 0xF0 stay. For a line up, 65 gives
           // 0x4140F0.
           EXPECT_EQ(PixelAt(user.Handle(), kPreview, 0, 0), static_cast<uint32_t>(c.red) << 16 | 0x40F0) << c.what;
           user.Click(host::kIdOk);
         }});
    EXPECT_EQ(g_Settings.base_red, c.red) << c.what;
  }

  g_Settings = GameSettings{};
  // One line up reaches 255 and the second has to stay there. The page on green afterwards takes
  // 64 to 48.
  g_Settings.base_alpha = 254;
  Run({[](DialogUser& user) { user.Scroll(kAlpha, host::scroll::kLineUp); },
       [](DialogUser& user) { user.Scroll(kAlpha, host::scroll::kLineUp); },
       [](DialogUser& user) { user.Scroll(kGreen, host::scroll::kPageDown); },
       [](DialogUser& user) { user.Click(host::kIdOk); }});
  EXPECT_EQ(g_Settings.base_alpha, 255) << "at most 255";
  EXPECT_EQ(g_Settings.base_green, 48);
}

TEST_F(SystemSettings, DefaultMovesTheBarsAndCancelKeepsTheColour) {
  const auto press_default = [](DialogUser& user) { user.Click(kDefault); };
  Run({press_default, [](DialogUser& user) {
         const host::DialogHandle dialog = user.Handle();
         // The default colour is 32, 32, 240 with alpha 160, hence 255 - 32 = 223 for red and
         // green. Blue and alpha already had these values, so their bars do not move.
         const std::pair<int, int> bars[] = {{kRed, 223}, {kGreen, 223}, {kBlue, 15}, {kAlpha, 95}};
         for (const auto& [bar, position] : bars) EXPECT_EQ(host::GetDialogItemPosition(dialog, bar), position) << bar;
         EXPECT_EQ(PixelAt(dialog, kPreview, 10, 10), 0x2020F0u);
         user.Click(host::kIdCancel);
       }});
  EXPECT_EQ(g_Settings.base_red, 64) << "cancelled";
  EXPECT_EQ(box_->Frame()->blit.level, 160);

  // The cancelled run left the settings alone, so Default is pressed again, this time with OK
  // storing its values.
  Run({press_default, [](DialogUser& user) { user.Click(host::kIdOk); }});
  EXPECT_EQ(g_Settings.base_red, 32);
  EXPECT_EQ(g_Settings.base_green, 32);
  EXPECT_EQ(g_Settings.base_blue, 240);
  EXPECT_EQ(g_Settings.base_alpha, 160);
}

TEST_F(SystemSettings, AfterOkWhatChangedIsToldToTheGame) {
  struct Case {
    // Played before the OK click, so each case makes a single change.
    host::DialogStep change;
    std::vector<std::string> window;
    // Compared as a whole, so a flag raised for an option that did not change fails the case too.
    int32_t run_state;
    int alpha;  // of the message box's frame
    const char* what;
  } cases[] = {
      {[](DialogUser&) {}, {}, 0, 160, "nothing changed"},
      {[](DialogUser& user) { user.Click(kWindowed); }, {"command 40001"}, 0, 160, "the display mode: switched"},
      {[](DialogUser& user) { user.Click(kDrawFast); }, {}, RUNSTATE_DISPLAYSPEED, 160, "the drawing mode"},
      {[](DialogUser& user) { user.Click(kStopAtUnread); }, {}, RUNSTATE_TEXTSKIP1, 160, "the first skip option"},
      {[](DialogUser& user) { user.Click(kChoiceCancelsSkip); }, {}, RUNSTATE_TEXTSKIP2, 160, "the second"},
      {[](DialogUser& user) { user.Select(kFonts, 0); }, {}, RUNSTATE_FONT, 160, "the font"},
      // Last: it repaints the box.
      {[](DialogUser& user) { user.Scroll(kAlpha, host::scroll::kThumbPosition, 155); }, {}, 0, 100, "the colour"},
  };
  for (Case& c : cases) {
    g_Settings = GameSettings{};
    // The reset above also overwrote the font name; "Ｂ" is put back so that the list opens on
    // index 2 and choosing index 0 is a real change.
    SjisCopy(g_Settings.font_name, sizeof g_Settings.font_name, "Ｂ");
    g_RunState = 0;
    Run({c.change, [](DialogUser& user) { user.Click(host::kIdOk); }});
    // Taking the log also empties it, so the command of the display mode case does not show up in
    // the next one.
    EXPECT_EQ(TakeWindowLog(), c.window) << c.what;
    EXPECT_EQ(g_RunState, c.run_state) << c.what;
    EXPECT_EQ(box_->Frame()->blit.level, c.alpha) << c.what;
  }
}

}  // namespace
