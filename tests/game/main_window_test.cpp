/*
 * Drives the main window with menu commands and system messages and checks the globals, dialog
 * calls and message boxes that result. Doubles stand in for the dialogs and log their calls, with
 * answers queued before the command that needs them. A sent message is handled before the call
 * returns, whereas a posted one waits until RunFrame, which also acts on pending requests by
 * throwing. The requests and speeds are globals that outlive a test, so the fixture puts them
 * back.
 */
#include "game/main_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/archive_folder.h"
#include "core/exception_handle.h"
#include "game/archives.h"
#include "dxdraw/display.h"
#include "game/display_objects.h"
#include "game/frame_requests.h"
#include "game/frame_step.h"
#include "game/input_state.h"
#include "game/main_window_globals.h"
#include "graphics/screen.h"
#include "host/message_box.h"
#include "host/window.h"
#include "platform/instance_handle.h"
#include "resources/program_resources.h"
#include "script/scr_gui/load_slot.h"
#include "script/script_exception.h"
#include "tests/game/dialog_doubles.h"
#include "tests/game/frame_fixture.h"
#include "tests/game/spine_doubles.h"
#include "tests/game/spine_state.h"
#include "tests/support/temp_dir.h"

namespace {

using Log = std::vector<std::string>;
using Answer = host::MessageBoxAnswer;

// The game's window as start-up opens it, over a frame's worth of system.
class MainWindowProc : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    ResetSpineDoubles();
    ResetDialogDoubles();
    // Set before the window is made and opened, and cleared in TearDown after the window is gone.
    SetInstanceHandle(&module_);
    window_object_ = std::make_unique<MainWindow>();
    window_object_->Open();
    main_ = window_object_->Handle();
    ASSERT_NE(main_, nullptr);
    PumpMessages();
    // Drops whatever opening the window left in the list, so that tests see just their own boxes.
    host::TakeShownMessageBoxes();
    g_LoadSlot = 0;
  }
  void TearDown() override {
    // The window goes first, while the module and the rest of the frame fixture still exist.
    window_object_.reset();
    g_MenuRequest = MENUREQ_NONE;
    g_QuitRequest = 0;
    g_DrawSpeed = 1;
    ResetSpineDoubles();
    ResetDialogDoubles();
    SetInstanceHandle(nullptr);
    FrameFixture::TearDown();
  }

  // Sends rather than posts, so the command has been carried out, and any exception has come
  // through, by the time this returns.
  intptr_t Command(uint32_t id) { return host::SendMessage(main_, host::msg::kCommand, id, 0); }

  host::Module module_{ProgramResourceText()};
  std::unique_ptr<MainWindow> window_object_;
  host::WindowHandle main_ = nullptr;
};

TEST_F(MainWindowProc, CommandsSetRequestsOrOpenTheirDialogs) {
  struct Case {
    uint32_t id;
    int dialog;            // what a dialog answers
    Answer box;            // what the question, when there is one, is answered
    Log calls;
    int32_t request;
    Log boxes;
  } const cases[] = {
      {40003, -1, Answer::No, {}, MENUREQ_TITLE, {}},
      {40010, -1, Answer::No, {"ShowSaveLoadDialog 0"}, MENUREQ_NONE, {}},
      {40010, 7, Answer::No, {"ShowSaveLoadDialog 0", "ShowTimedMessage セーブしました 2000"}, MENUREQ_NONE, {}},
      {40011, -1, Answer::No, {"ShowSaveLoadDialog 1"}, MENUREQ_NONE, {}},
      {40011, 4, Answer::No, {"ShowSaveLoadDialog 1"}, MENUREQ_LOAD, {}},
      {40012, -1, Answer::No, {}, MENUREQ_NONE, {"確認: シナリオを少し戻ります。よろしいですか？"}},
      {40012, -1, Answer::Yes, {}, MENUREQ_BACK, {"確認: シナリオを少し戻ります。よろしいですか？"}},
      {40013, -1, Answer::No, {"ShowDebugWindow"}, MENUREQ_NONE, {}},
      {40014, -1, Answer::No, {"ShowFlagDialog"}, MENUREQ_NONE, {}},
      {40027, -1, Answer::No, {"ShowSoundSettings"}, MENUREQ_NONE, {}},
      {40028, -1, Answer::No, {"ShowSystemSettings"}, MENUREQ_NONE, {}},
      {40029, -1, Answer::No, {"ShowHeroNameDialog"}, MENUREQ_NONE, {}},
      {40002, -1, Answer::No, {}, MENUREQ_NONE, {}},  // F10: nothing
      {40000, -1, Answer::No, {}, MENUREQ_NONE, {"終了: 終了してもよろしいですか？"}},
  };
  for (const Case& c : cases) {
    g_MenuRequest = MENUREQ_NONE;
    ResetDialogDoubles();
    // The answer -1 stands for a cancelled dialog: 40011 then makes no request, while the answer 4
    // becomes both MENUREQ_LOAD and the slot in g_LoadSlot.
    QueueDialogAnswer(c.dialog);
    // Queued only where a question is expected, since an unused answer would be left over for a
    // later case.
    if (!c.boxes.empty()) host::QueueMessageBoxAnswer(c.box);
    Command(c.id);
    // The two logs are joined with the dialog calls first, so the order between calls from
    // different logs is not checked.
    Log calls = TakeDialogLog();
    for (std::string& call : TakeSpineLog()) calls.push_back(call);
    EXPECT_EQ(calls, c.calls) << c.id;
    EXPECT_EQ(g_MenuRequest, c.request) << c.id;
    EXPECT_EQ(TakeBoxes(), c.boxes) << c.id;
  }
  // Left by the one 40011 case that was answered with 4, as later cases do not touch the slot.
  EXPECT_EQ(g_LoadSlot, 4);
  EXPECT_EQ(g_QuitRequest, 0);
}

TEST_F(MainWindowProc, TheManualOpensAtOnce) {
  TempDir empty;
  Archive* const scripts = CreateFolderArchive(empty.Path().c_str());
  g_ScriptArchive = scripts;
  try {
    // The archive is an empty folder, so the missing picture throws out of this very call. That
    // shows the manual runs inside the command and is not left as a request for the next frame.
    Command(40030);
    ADD_FAILURE() << "the manual runs, and finds no pictures here";
  } catch (const ExceptionHandle& error) {
    EXPECT_NE(std::string(error.message).find("title/rm_parts"), std::string::npos) << error.message;
  }
  // Cleared before the release so that the global never points to a released archive.
  g_ScriptArchive = nullptr;
  scripts->Release();
}

TEST_F(MainWindowProc, SpeedItemsMoveTheirRadioGroupAndSetTheSpeeds) {
  struct Case {
    uint32_t id;
    const char* call;
    uint32_t first;
    uint32_t last;
  } const cases[] = {
      {40017, "SetMessageSpeed 3", 40017, 40020}, {40018, "SetMessageSpeed 2", 40017, 40020},
      {40019, "SetMessageSpeed 1", 40017, 40020}, {40020, "SetMessageSpeed 0", 40017, 40020},
      {40021, "SetAutoWait 0", 40021, 40025},     {40022, "SetAutoWait 4", 40021, 40025},
      {40023, "SetAutoWait 3", 40021, 40025},     {40024, "SetAutoWait 2", 40021, 40025},
      {40025, "SetAutoWait 1", 40021, 40025},
  };
  // Message speed is 40020 minus the id, so 40017 sets 3. Auto wait is 40026 minus the id for
  // 40022 to 40025, so 40022 sets 4, while 40021 sets 0.
  for (const Case& c : cases) {
    Command(c.id);
    EXPECT_EQ(TakeSpineLog(), Log{c.call}) << c.id;
    EXPECT_EQ(CheckedAmong(c.first, c.last), c.id == 40021 ? "" : std::to_string(c.id)) << c.id;  // no item
  }
}

TEST_F(MainWindowProc, DrawSpeedItemsSetBothFrameSkipWordsAndTheSpeedOnceTheScreenExists) {
  struct Case {
    uint32_t id;
    int skip;
    int32_t speed;
  } const cases[] = {{40005, 1, 2}, {40006, 3, 4}, {40007, 7, 8}, {40008, 15, 16}, {40009, 0, 0}, {40004, 0, 1}};
  for (const Case& c : cases) {
    // No item sets 9, so a command that failed to change the skip would show up. For a speed above
    // 0 the skip is one less, as with speed 8 and skip 7.
    g_Screen->SetFrameSkip(9);
    Command(c.id);
    EXPECT_EQ(CheckedAmong(40004, 40009), std::to_string(c.id)) << c.id;
    EXPECT_EQ(g_Screen->SkipSetting(), c.skip) << c.id;
    EXPECT_EQ(g_Screen->SkipCountdown(), c.skip) << c.id;
    EXPECT_EQ(g_DrawSpeed, c.speed) << c.id;
  }
  Screen* const screen = g_Screen;
  g_Screen = nullptr;  // before start-up made it: only the radio item moves
  // The loop ended with 40004, which set speed 1 and skip 0. Those values must still stand after
  // this command, so 40004 has to remain the last case.
  Command(40007);
  g_Screen = screen;
  EXPECT_EQ(CheckedAmong(40004, 40009), "40007");
  EXPECT_EQ(g_DrawSpeed, 1);
  EXPECT_EQ(g_Screen->SkipSetting(), 0);
}

TEST_F(MainWindowProc, TheCloseBoxAsksOnceAndYesEndsTheGameAtTheNextFrame) {
  host::QueueMessageBoxAnswer(Answer::No);
  EXPECT_EQ(host::SendMessage(main_, host::msg::kClose, 0, 0), 0);
  EXPECT_TRUE(host::IsWindow(main_));  // never destroyed here
  // After No there is no quit request for the frame to act on.
  EXPECT_NO_THROW(RunFrame());
  // Taking the boxes also empties the list, so the check at the end counts just the second
  // question.
  std::vector<host::ShownMessageBox> boxes = host::TakeShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].style.buttons, host::MessageBoxButtons::YesNo);
  EXPECT_EQ(boxes[0].style.icon, host::MessageBoxIcon::Question);
  EXPECT_EQ(boxes[0].style.default_button, 1);  // No

  host::QueueMessageBoxAnswer(Answer::Yes);
  // Posted, so the question, its answer and the resulting exception all happen inside the one
  // RunFrame below.
  host::PostMessage(main_, host::msg::kCommand, 40000, 0);  // "終了(&X)": the same question
  try {
    RunFrame();
    ADD_FAILURE() << "Yes ends the game";
  } catch (const ExceptionHandle& quit) {
    EXPECT_EQ(quit.type, 1);
    EXPECT_STREQ(quit.message, "Quit");
  }
  EXPECT_EQ(g_QuitRequest, 1);
  EXPECT_EQ(TakeBoxes(), Log{"終了: 終了してもよろしいですか？"});  // no further question
}

TEST_F(MainWindowProc, TheNextFrameActsOnALoadChosenFromTheMenu) {
  QueueDialogAnswer(4);
  // RunFrame delivers the command, the queued 4 makes it a load request, and the same call throws
  // for it. The request is cleared on the way, so it is not acted on twice.
  host::PostMessage(main_, host::msg::kCommand, 40011, 0);
  try {
    RunFrame();
    ADD_FAILURE() << "the load ends the wait in progress";
  } catch (const ScriptException& load) {
    EXPECT_EQ(load.code, SCRIPTEXC_LOAD);
  }
  EXPECT_EQ(g_LoadSlot, 4);
  EXPECT_EQ(g_MenuRequest, MENUREQ_NONE);
}

TEST_F(MainWindowProc, ATypedCharacterAndTheProgramsActivationReachTheFrame) {
  host::PostMessage(main_, host::msg::kChar, 'a', 0);
  RunFrame();
  EXPECT_NE(g_Input.down & INPUT_CHAR, 0u);
  // The character flag lasts a single frame, so a second frame without typing must clear it.
  RunFrame();
  EXPECT_EQ(g_Input.down & INPUT_CHAR, 0u);

  host::SendMessage(main_, host::msg::kActivateApp, 0, 0);
  EXPECT_EQ(g_AppActive, 0);
  EXPECT_EQ(window_object_->Active(), 0);
  host::SendMessage(main_, host::msg::kActivateApp, 1, 0);
  EXPECT_EQ(g_AppActive, 1);
}

TEST_F(MainWindowProc, AltEnterSwitchesTheDisplay) {
  Display display;
  ASSERT_EQ(display.Init(main_, 800, 600, 24, 0, nullptr, 0), 0u);
  window_object_->SetDisplay(&display);
  // Leaving windowed mode takes the menu off the window, and the second command has to put g_Menu
  // back.
  Command(40001);
  EXPECT_FALSE(display.IsWindowed());
  EXPECT_EQ(host::GetMenu(main_), nullptr);
  Command(40001);
  EXPECT_TRUE(display.IsWindowed());
  EXPECT_EQ(host::GetMenu(main_), g_Menu);
  // The display is a local and the window lives on until TearDown, so it is detached before it
  // goes out of scope.
  window_object_->SetDisplay(nullptr);
}

}  // namespace
