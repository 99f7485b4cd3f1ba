/*
 * Runs modal dialogs with a scripted player and checks both the controls and the messages their
 * procedure receives. Steps are queued first, because DialogBoxParam returns only once the dialog
 * has ended; while it runs, each step acts on the dialog through a DialogUser and may check
 * control state on the spot. The Recording procedure appends each message to a shared log, which
 * the helpers clear before a run and the tests compare afterwards. The last test reads templates
 * directly, without opening a dialog.
 */
#include "host/dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/dialog_template.h"
#include "host/dialog_user.h"
#include "host/font.h"
#include "host/pixel_view.h"
#include "host/key.h"
#include "host/trace.h"
#include "host/window.h"
#include "tests/support/message_log.h"

namespace {

// Built on the first call and shared by all tests after that. A control line gives kind, id,
// caption, place, size and flags. The flag "group" starts a new radio group, so 102 to 104 exclude
// one another while 105 stands alone.
const host::Module& Resources() {
  static const host::Module module(u8R"(
dialog 10 "試験" 300 200 {
  text -1 "名前" 0 0 50 20
  edit 100 "" 60 0 100 20
  check 101 "確認" 0 30 100 20
  radio 102 "一" 0 60 50 20 group
  radio 103 "二" 60 60 50 20
  radio 104 "三" 120 60 50 20
  radio 105 "別" 0 90 50 20 group
  list 106 "" 0 120 100 60
  combo 107 "" 120 120 100 20
  button 108 "灰" 200 140 40 20 disabled
  button 1 "OK" 200 170 40 20 default
  button 2 "取消" 250 170 40 20
}
dialog 20 "部品" 300 200 {
  trackbar 200 "" 0 0 200 20
  trackbar 201 "" 210 0 20 100 vertical
  edit 202 "" 0 30 60 20 number
  updown 203 "" 60 30 16 20
  picture 204 "" 0 60 14 10
  list 205 "" 0 80 100 60 sorted
  button 1 "OK" 200 170 40 20 default
}
)");
  return module;
}

struct Logged {
  uint32_t message;
  uintptr_t wparam;
  // Zero by default, which is what command messages are expected to carry here.
  intptr_t lparam = 0;
  bool operator==(const Logged& other) const {
    return message == other.message && wparam == other.wparam && lparam == other.lparam;
  }
};

std::vector<Logged> log;
// Shared by all tests: one that clears it has to set it again, or later dialogs would no longer
// end on their buttons.
bool end_on_buttons = true;

// Fills the controls on init; ends with the id of the button 1 or 2 pressed.
intptr_t Recording(host::DialogHandle dialog, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  // The parameter of the init message is logged as 0, so expected lists need not know what the
  // dialog was opened with. Its wparam is kept: the id of the control that gets the focus first.
  log.push_back(Logged{message, wparam, message == host::msg::kInitDialog ? 0 : lparam});
  if (message == host::msg::kInitDialog) {
    // Dialog 20 uses this procedure too but has none of these ids, so there the calls find no
    // control to fill.
    for (const char* line : {"a", "b", "c"}) host::AddDialogItemString(dialog, 106, line);
    host::AddDialogItemString(dialog, 107, "x");
    host::SetDialogItemLimit(dialog, 100, 6);
    host::SetDialogItemText(dialog, 100, "初");
    host::SetDialogItemSelection(dialog, 106, 0);
    host::CheckDialogButton(dialog, 102, true);
    host::CheckDialogButton(dialog, 105, true);
    return 1;
  }
  // The low word of a command's wparam is the control id, the high word the notification code.
  // Only the id is looked at here, so any command from button 1 or 2 ends the dialog, with that id
  // as the result.
  const int id = static_cast<int>(host::LowWord(wparam));
  if (end_on_buttons && message == host::msg::kCommand && (id == host::kIdOk || id == host::kIdCancel))
    host::EndDialog(dialog, id);
  return 0;
}

// Returns what the procedure passed to EndDialog, or -1 if the dialog could not open or was never
// ended.
intptr_t RunDialog(std::vector<host::DialogStep> steps, host::WindowHandle owner = nullptr) {
  log.clear();
  host::QueueDialogSteps(std::move(steps));
  return host::DialogBoxParam(&Resources(), 10, owner, &Recording, 0);
}

// The shift binds before the |, so the code lands in the high word and the id in the low one.
Logged Command(int id, uint32_t code) { return Logged{host::msg::kCommand, static_cast<uintptr_t>(id) | code << 16}; }

TEST(Dialog, ThePlayersActionsChangeTheControlsAndNotifyButTheProgramsDoNot) {
  const intptr_t result = RunDialog({
      [](host::DialogUser& user) {
        EXPECT_EQ(user.Id(), 10);
        EXPECT_EQ(user.Caption(), "試験");
        EXPECT_EQ(host::GetDialogFocus(user.Handle()), 100) << "the first control that takes the focus";
        user.Type(100, "あいうえ");  // 8 bytes, 6 fit
        user.Click(101);
        // Checking 103 clears 102, which was checked on init, but leaves 105 alone.
        user.Click(103);
        user.Select(106, 1);
        user.DoubleClick(106, 2);
        user.Select(107, 0);
        user.Click(108);  // disabled
      },
      [](host::DialogUser& user) {
        // A second step on the same open dialog: it sees the state that the first one left.
        const host::DialogHandle dialog = user.Handle();
        EXPECT_EQ(host::GetDialogItemText(dialog, 100), "あいう") << "cut whole at the limit";
        EXPECT_TRUE(host::IsDialogButtonChecked(dialog, 101));
        EXPECT_FALSE(host::IsDialogButtonChecked(dialog, 102)) << "its group's other button";
        EXPECT_TRUE(host::IsDialogButtonChecked(dialog, 103));
        EXPECT_TRUE(host::IsDialogButtonChecked(dialog, 105)) << "another group";
        EXPECT_EQ(host::GetDialogItemSelection(dialog, 106), 2);
        EXPECT_EQ(host::GetDialogItemString(dialog, 106, 2), "c");
        EXPECT_EQ(host::GetDialogItemSelection(dialog, 107), 0);
        // Clicked a second time to show that the check box notifies on each click, whichever way
        // it turns.
        user.Click(101);
        user.Click(1);
      },
  });
  EXPECT_EQ(result, 1);
  using host::notify::kClicked;
  const std::vector<Logged> expected = {
      Logged{host::msg::kInitDialog, 100},  // nothing the procedure set on init notifies
      Command(100, host::notify::kSetFocus),      Command(100, host::notify::kChange),
      Command(100, host::notify::kKillFocus),     Command(101, kClicked),
      Command(103, kClicked),                     Command(106, host::notify::kSelectionChange),
      Command(106, host::notify::kSelectionChange), Command(106, host::notify::kDoubleClick),
      Command(107, host::notify::kSelectionChange), Command(101, kClicked),
      Command(1, kClicked),
  };
  EXPECT_EQ(log, expected);
}

TEST(Dialog, EnterPressesTheDefaultOrTheFocusedButtonAndEscapeOrTheCloseBoxCancels) {
  // The results are the ids with which Recording ends the dialog: 1 for OK, 2 for cancel. Escape
  // and the close box arrive as commands from button 2, so the procedure needs no code of its own
  // for them.
  struct Case {
    std::vector<host::DialogStep> steps;
    intptr_t result;
    const char* what;
  } cases[] = {
      {{[](host::DialogUser& user) { user.Key(host::key::kReturn); }}, 1, "Enter in the edit: the default button"},
      {{[](host::DialogUser& user) {
         user.Focus(2);
         user.Key(host::key::kReturn);
       }},
       2, "Enter on a focused button presses it"},
      {{[](host::DialogUser& user) { user.Key(host::key::kEscape); }}, 2, "Escape"},
      {{[](host::DialogUser& user) { user.Close(); }}, 2, "the close box"},
      {{[](host::DialogUser& user) { user.Key(host::key::kSpace); }, [](host::DialogUser& user) { user.Click(1); }},
       1, "other keys do nothing"},
      {{}, 2, "no steps: the player presses Escape"},
  };
  // Each run moves the steps out of its case, which is why the table is not const.
  for (Case& c : cases) EXPECT_EQ(RunDialog(std::move(c.steps)), c.result) << c.what;
}

TEST(Dialog, AProcedureThatNeverEndsIsEndedWithMinusOneOnceThePlayerGaveUp) {
  end_on_buttons = false;
  // Once the steps run out the player presses Escape. The procedure ignores that as well, and the
  // dialog is then ended from outside with -1.
  EXPECT_EQ(RunDialog({[](host::DialogUser& user) { user.Click(1); }}), -1);
  EXPECT_EQ(log.back(), Command(host::kIdCancel, host::notify::kClicked)) << "Escape was pressed first";
  // Reached even if a check above fails, since EXPECT does not leave the test as ASSERT would.
  end_on_buttons = true;
}

TEST(Dialog, WhileOpenTheOtherWindowsPaintButThePlayersInputDoesNotReachThem) {
  const host::WindowHandle owner = CreateLoggingWindow("owner");
  // Drops whatever creating the window left in the queue, so that just the messages posted below
  // are waiting when the dialog opens.
  TakeAll();
  host::PostMessage(owner, host::msg::kKeyDown, host::key::kReturn, 0);
  host::PostMessage(owner, host::msg::kCommand, 40001, 0);
  host::PostMessage(owner, host::msg::kActivate, host::kInactive, 0);
  host::InvalidateRect(owner, nullptr);
  // The log now starts empty, and what it holds afterwards reached the owner while the dialog was
  // open.
  MessageLog().clear();
  EXPECT_EQ(RunDialog({[](host::DialogUser& user) { user.Click(1); }}, owner), 1);
  // Of the four things waiting, the key and the command are player input and are discarded;
  // activation and painting still get through.
  EXPECT_EQ(TakeLoggedNumbers(), (std::vector<uint32_t>{host::msg::kActivate, host::msg::kPaint}));
  EXPECT_TRUE(TakeAll().empty()) << "the input was dropped, not kept for later";
  host::DestroyWindow(owner);
}

TEST(Dialog, ControlsAnswerOnlyForTheirKind) {
  // No step presses a button here, so the dialog ends through the Escape that follows the last
  // step.
  RunDialog({[](host::DialogUser& user) {
         const host::DialogHandle dialog = user.Handle();
         EXPECT_EQ(host::AddDialogItemString(dialog, 101, "x"), -1) << "a check box has no lines";
         EXPECT_FALSE(host::CheckDialogButton(dialog, 106, true)) << "a list is not checked";
         // Recording added three lines, a to c, so 2 is the last valid index.
         EXPECT_FALSE(host::SetDialogItemSelection(dialog, 106, 3)) << "past the lines";
         EXPECT_FALSE(host::SetDialogItemText(dialog, 999, "x")) << "no such control";
         EXPECT_FALSE(host::SetDialogItemText(dialog, -1, "x")) << "static text is never addressed";
         EXPECT_TRUE(host::EnableDialogItem(dialog, 101, false));
         user.Click(101);
         EXPECT_FALSE(host::IsDialogButtonChecked(dialog, 101)) << "disabled, it ignores the player";
         EXPECT_TRUE(host::ResetDialogItemStrings(dialog, 106));
         EXPECT_EQ(host::GetDialogItemSelection(dialog, 106), -1);
       }});
  EXPECT_FALSE(host::SetDialogItemText(nullptr, 100, "x")) << "no dialog";
  EXPECT_EQ(host::DialogBoxParam(&Resources(), 11, nullptr, &Recording, 0), -1) << "no such template";
}

// Kept so that the test can ask about the dialog after it has closed; the host must recognise such
// an old handle and refuse it.
host::DialogHandle thrown_from = nullptr;

intptr_t ThrowingOnCommands(host::DialogHandle dialog, uint32_t message, uintptr_t, intptr_t) {
  // Init and other messages pass normally, so the exception comes out of a dialog that is already
  // open and handling the player's input.
  if (message != host::msg::kCommand) return 1;
  thrown_from = dialog;
  throw std::runtime_error("from the procedure");
}

TEST(Dialog, AProcedureThatThrowsClosesItsDialogOnTheWayOut) {
  host::QueueDialogSteps({[](host::DialogUser& user) { user.Click(1); }});
  // The exception travels through DialogBoxParam to its caller instead of being swallowed there.
  EXPECT_THROW(host::DialogBoxParam(&Resources(), 10, nullptr, &ThrowingOnCommands, 0), std::runtime_error);
  EXPECT_FALSE(host::SetDialogItemText(thrown_from, 100, "x")) << "no longer open";
  // Shows that the interrupted dialog left no state behind that would disturb another one.
  EXPECT_EQ(RunDialog({[](host::DialogUser& user) { user.Click(1); }}), 1) << "the next one runs as ever";
}

// Runs dialog 20 on the steps, its procedure logging and ending on OK.
void RunParts(std::vector<host::DialogStep> steps) {
  log.clear();
  host::QueueDialogSteps(std::move(steps));
  // The 77 is the dialog's parameter, which a later test reads back with GetDialogParam. The
  // result is dropped, since these tests look at the log and the controls.
  host::DialogBoxParam(&Resources(), 20, nullptr, &Recording, 77);
}

// Scroll messages carry the code in the low word and the position in the high word of wparam, with
// the control's id as lparam.
Logged Scrolled(uint32_t message, int id, uint32_t code, int position) {
  return Logged{message, code | static_cast<uintptr_t>(position) << 16, id};
}

TEST(Dialog, TrackbarsMoveAsThePlayerMovesThemAndTellWhereTheyGot) {
  // Each case starts at 50 in the range 10 to 90 with a page of 16: a line moves by 1, a page
  // gives 66 or 34, and a drop at 95 is held at 90.
  struct Case {
    uint32_t code;
    int position;  // what the player dragged to, for the thumb codes
    int reached;
    const char* what;
  } const cases[] = {
      {host::scroll::kLineDown, 0, 51, "a line down"},       {host::scroll::kLineUp, 0, 49, "a line up"},
      {host::scroll::kPageDown, 0, 66, "a page down"},       {host::scroll::kPageUp, 0, 34, "a page up"},
      {host::scroll::kTop, 0, 10, "to the top: the minimum"}, {host::scroll::kBottom, 0, 90, "to the bottom"},
      {host::scroll::kThumbTrack, 77, 77, "tracking"},       {host::scroll::kThumbPosition, 95, 90, "dropped past the end"},
  };
  for (const Case& c : cases) {
    // Capturing the case by reference is fine because RunParts runs the step before it returns.
    RunParts({[&c](host::DialogUser& user) {
      const host::DialogHandle dialog = user.Handle();
      EXPECT_TRUE(host::SetDialogItemRange(dialog, 200, 10, 90));
      EXPECT_TRUE(host::SetDialogItemPageSize(dialog, 200, 16));
      EXPECT_TRUE(host::SetDialogItemPosition(dialog, 200, 50));
      user.Scroll(200, c.code, c.position);
      EXPECT_EQ(host::GetDialogItemPosition(dialog, 200), c.reached) << c.what;
      EXPECT_EQ(host::GetDialogFocus(dialog), 200) << c.what;
      user.Click(host::kIdOk);
    }});
    // Init, the scroll and the final command are the least there can be; without them the index
    // below would read past the log. The program's own range, page and position calls add no
    // entries, so the scroll comes right after init.
    ASSERT_GE(log.size(), 3u);
    // The message tells where the bar ended up, not what was asked for: the drop at 95 is reported
    // as 90.
    EXPECT_EQ(log[1], Scrolled(host::msg::kHScroll, 200, c.code, c.reached)) << c.what;
  }

  RunParts({[](host::DialogUser& user) {
    const host::DialogHandle dialog = user.Handle();
    EXPECT_EQ(host::GetDialogItemPosition(dialog, 201), 0) << "from 0 to 100 at first";
    EXPECT_TRUE(host::SetDialogItemRange(dialog, 201, 0, 255));
    EXPECT_FALSE(host::SetDialogItemPosition(dialog, 202, 3)) << "an edit has no position";
    EXPECT_TRUE(host::SetDialogItemPosition(dialog, 201, 300));
    EXPECT_EQ(host::GetDialogItemPosition(dialog, 201), 255) << "kept inside the range";
    // The bar already stands at 255, so this page down moves nothing but is still reported. The
    // page up then uses the page size the bar started with: 255 - 20 = 235.
    user.Scroll(201, host::scroll::kPageDown);
    user.Scroll(201, host::scroll::kPageUp);
    user.Click(host::kIdOk);
  }});
  EXPECT_EQ(log[1], Scrolled(host::msg::kVScroll, 201, host::scroll::kPageDown, 255)) << "an upright bar, at its end";
  EXPECT_EQ(log[2], Scrolled(host::msg::kVScroll, 201, host::scroll::kPageUp, 235)) << "20 at first";
}

TEST(Dialog, AnUpDownControlStepsTheNumberOfItsBuddyWithinItsRange) {
  RunParts({[](host::DialogUser& user) {
    const host::DialogHandle dialog = user.Handle();
    EXPECT_TRUE(host::SetDialogItemRange(dialog, 203, 0, 2047));
    // Set by the program, this writes "7" into the edit without any notification; the first change
    // in the log below comes from typing.
    EXPECT_TRUE(host::SetDialogItemPosition(dialog, 203, 7));
    EXPECT_EQ(host::GetDialogItemText(dialog, 202), "7") << "the buddy shows the position";
    user.Type(202, "2046");
    // A line up raises the number here, while on a trackbar it lowers the position.
    user.Scroll(203, host::scroll::kLineUp);
    EXPECT_EQ(host::GetDialogItemText(dialog, 202), "2047") << "from the typed number";
    user.Scroll(203, host::scroll::kLineUp);
    EXPECT_EQ(host::GetDialogItemText(dialog, 202), "2047") << "not past the maximum";
    // With the edit empty there is no number to start from, so the step counts from the control's
    // own 2047 down to 2046.
    user.Type(202, "");
    user.Scroll(203, host::scroll::kLineDown);
    EXPECT_EQ(host::GetDialogItemText(dialog, 202), "2046") << "no number: from its own position";
    user.Click(host::kIdOk);
  }});
  using host::notify::kChange;
  // When a step changes the number, the edit reports its change first and the up-down control
  // reports the position after it, as a thumb position and not as the line code the player used.
  // At the maximum only the second message comes. The edit keeps the focus throughout and loses it
  // on the click on OK.
  const std::vector<Logged> expected = {
      Logged{host::msg::kInitDialog, 200},
      Command(202, host::notify::kSetFocus),
      Command(202, kChange),
      Command(202, kChange),
      Scrolled(host::msg::kVScroll, 203, host::scroll::kThumbPosition, 2047),
      Scrolled(host::msg::kVScroll, 203, host::scroll::kThumbPosition, 2047),  // the buddy unchanged: no kChange
      Command(202, kChange),
      Command(202, kChange),
      Scrolled(host::msg::kVScroll, 203, host::scroll::kThumbPosition, 2046),
      Command(202, host::notify::kKillFocus),
      Command(1, host::notify::kClicked),
  };
  EXPECT_EQ(log, expected);
}

TEST(Dialog, CaptionsNumberEditsSortedListsPicturesFontsAndDestroyedControls) {
  RunParts({[](host::DialogUser& user) {
    const host::DialogHandle dialog = user.Handle();
    EXPECT_TRUE(host::SetDialogCaption(dialog, "別名"));
    EXPECT_EQ(user.Caption(), "別名");
    EXPECT_EQ(host::GetDialogParam(dialog), 77);
    user.Type(202, "1a2あ3");
    EXPECT_EQ(host::GetDialogItemText(dialog, 202), "123") << "only the digits are typed";

    // Sorting ignores case, and a line equal to one already there goes after it. The list grows as
    // b; b D; a b D; a b c D; a b B c D, which puts "B" at index 2, behind "b".
    struct Line {
      const char* text;
      int index;
    } const lines[] = {{"b", 0}, {"D", 1}, {"a", 0}, {"c", 2}, {"B", 2}};
    for (const Line& line : lines) EXPECT_EQ(host::AddDialogItemString(dialog, 205, line.text), line.index) << line.text;
    EXPECT_EQ(host::GetDialogItemString(dialog, 205, 1), "b") << "equals in the order added";
    EXPECT_EQ(host::GetDialogItemString(dialog, 205, 4), "D");

    const host::PixelView pixels = host::GetDialogItemPixels(dialog, 204);
    EXPECT_EQ(pixels.width, 14);
    EXPECT_EQ(pixels.height, 10);
    EXPECT_EQ(pixels.bitCount, 32);
    // Row 9, pixel 13 is the last pixel of the 14 × 10 picture, at 4 bytes a pixel.
    EXPECT_EQ(pixels.Row(9)[13 * 4], 0) << "black at first";
    EXPECT_TRUE(host::FillPixels(pixels, host::Rect{0, 0, 14, 10}, host::MakeColourRef(1, 2, 3)));
    EXPECT_TRUE(host::InvalidateDialogItem(dialog, 204));
    // Asking again gives the pixels just filled, so the picture keeps its contents between calls.
    // The colour was made as red 1, green 2, blue 3, and the first byte in memory is the blue one.
    EXPECT_EQ(host::GetDialogItemPixels(dialog, 204).Row(0)[0], 3) << "blue first";
    EXPECT_EQ(host::GetDialogItemPixels(dialog, 205).top, nullptr) << "a list has no pixels";

    host::LogFont description;
    description.height = 16;
    std::strcpy(description.faceName, "ＭＳ ゴシック");
    const std::unique_ptr<host::Font> font = host::Font::Create(description);
    // On failure this leaves only the step, not the test; the dialog then still ends through
    // Escape.
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(host::SetDialogItemFont(dialog, 205, font.get()));
    EXPECT_EQ(host::GetDialogItemFont(dialog, 205), font.get());
    // The test owns the font, which is destroyed at the end of this step while the dialog is still
    // open, so the list has to let go of it first.
    EXPECT_TRUE(host::SetDialogItemFont(dialog, 205, nullptr));

    EXPECT_EQ(host::GetDialogFocus(dialog), 202);
    EXPECT_TRUE(host::DestroyDialogItem(dialog, 202));
    EXPECT_EQ(host::GetDialogFocus(dialog), -1) << "the focus went with it";
    EXPECT_FALSE(host::SetDialogItemText(dialog, 202, "1")) << "found no more";
    EXPECT_FALSE(host::DestroyDialogItem(dialog, 202));
    // Addressed to the destroyed edit, so it must have no effect and log nothing.
    user.Type(202, "5");
    user.Click(host::kIdOk);
  }});
  EXPECT_EQ(log.back(), Command(1, host::notify::kClicked));
  // The focus loss was reported when the edit was destroyed. Had the later typing reached it,
  // other entries would stand between this one and the final click.
  EXPECT_EQ(log[log.size() - 2], Command(202, host::notify::kKillFocus)) << "nothing typed into it once gone";
}

TEST(DialogTemplate, ReadsTheControlsAndRefusesWhatIsMalformed) {
  host::DialogTemplate dialog;
  ASSERT_TRUE(host::LoadDialogTemplate(&Resources(), 10, &dialog));
  EXPECT_EQ(dialog.caption, "試験");
  EXPECT_EQ(dialog.width, 300);
  ASSERT_EQ(dialog.controls.size(), 12u);
  // The fourth control of dialog 10. Its rectangle holds edges, not sizes: y 60 plus height 20
  // gives bottom 80.
  const host::ControlTemplate& radio = dialog.controls[3];
  EXPECT_EQ(radio.id, 102);
  EXPECT_EQ(radio.kind, host::ControlKind::Radio);
  EXPECT_EQ(radio.caption, "一");
  EXPECT_EQ(radio.rect.right, 50);
  EXPECT_EQ(radio.rect.bottom, 80);
  EXPECT_EQ(radio.style, host::control_style::kGroup);
  EXPECT_EQ(dialog.controls[0].id, -1);

  // Loads into the object already filled from dialog 10; the indexes below rely on its old
  // controls being replaced.
  ASSERT_TRUE(host::LoadDialogTemplate(&Resources(), 20, &dialog));
  // In template order; the closing OK button is left out.
  const std::pair<host::ControlKind, uint32_t> parts[] = {
      {host::ControlKind::Trackbar, 0},
      {host::ControlKind::Trackbar, host::control_style::kVertical},
      {host::ControlKind::Edit, host::control_style::kNumber},
      {host::ControlKind::UpDown, 0},
      {host::ControlKind::Picture, 0},
      {host::ControlKind::List, host::control_style::kSorted},
  };
  for (size_t i = 0; i < std::size(parts); ++i) {
    EXPECT_EQ(dialog.controls[i].kind, parts[i].first) << i;
    EXPECT_EQ(dialog.controls[i].style, parts[i].second) << i;
  }

  struct Case {
    const char* text;
    const char* trace;
  } const cases[] = {
      {"dialog 1 \"a\" 10 10 {\n  slider 5 \"\" 0 0 1 1\n}\n", "dialog 1, line 2: expected <kind> <id>"},
      {"dialog 1 \"a\" 10 10 {\n  button 5 OK 0 0 1 1\n}\n", "dialog 1, line 2: expected <kind> <id>"},
      {"dialog 1 \"a\" 10 10 {\n  button 70000 \"\" 0 0 1 1\n}\n", "dialog 1, line 2: bad control id"},
      {"dialog 1 \"a\" 10 10 {\n  button 5 \"\" 0 0 -1 1\n}\n", "dialog 1, line 2: bad place or size"},
      {"dialog 1 \"a\" 10 10 {\n  button 5 \"\" 0 0 1 1 bold\n}\n", "dialog 1, line 2: unknown control flag"},
      {"dialog 1 \"a\" 10 {\n}\n", "dialog 1, line 1: expected \"dialog"},
  };
  for (const Case& c : cases) {
    const host::Module module(c.text);
    // The module accepts these texts; a malformed dialog is noticed only when its template is
    // loaded.
    ASSERT_EQ(module.Error(), "") << c.text;
    // Has to exist before the load, so that it catches the trace written during it.
    host::TraceCapture trace;
    EXPECT_FALSE(host::LoadDialogTemplate(&module, 1, &dialog)) << c.text;
    // Searching backwards from position 0 can match only at the start, so this compares the
    // beginning of the trace and leaves the rest of its wording open.
    EXPECT_EQ(trace.Text().rfind(c.trace, 0), 0u) << trace.Text();
  }
}

}  // namespace
