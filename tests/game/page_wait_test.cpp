#include "script/scr_gui/page_wait.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/archive_folder.h"
#include "core/exception_handle.h"
#include "core/file_util.h"
#include "core/sjis.h"
#include "game/archives.h"
#include "game/frame_requests.h"
#include "game/game_settings.h"
#include "game/main_window_globals.h"
#include "game/program_options.h"
#include "graphics/canvas_sprite.h"
#include "graphics/image_ref.h"
#include "graphics/sprite.h"
#include "host/menu.h"
#include "platform/streaming.h"
#include "script/scr_gui/back_log.h"
#include "script/scr_gui/game_command.h"
#include "script/scr_gui/game_script.h"
#include "script/scr_gui/load_slot.h"
#include "script/scr_gui/message_speed.h"
#include "script/scr_gui/presentation.h"
#include "script/scr_gui/run_state.h"
#include "script/scr_gui/save_file.h"
#include "script/scr_gui/system_data.h"
#include "script/script_exception.h"
#include "script/script_globals.h"
#include "script/variables.h"
#include "tests/game/dialog_doubles.h"
#include "tests/game/spine_doubles.h"
#include "tests/game/presentation_fixture.h"
#include "tests/game/scripted_input.h"
#include "tests/graphics/image_pixels.h"
#include "tests/platform/pulled_sound.h"
#include "tests/support/current_dir.h"
#include "tests/support/ogg_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using Log = std::vector<std::string>;
using Button = ButtonFrameWindow;

// Screen points of the buttons (the box at (0, 400)) and one away from all of them.
constexpr POINT kOnButton[Button::kButtonCount] = {{760, 445}, {760, 470}, {760, 500}, {760, 520}, {760, 540}};
constexpr POINT kAway{100, 100};

// What the player sees in a frame.
struct Seen {
  bool box = false;
  bool icon = false;  // there and shown
  bool skip_button = false;
  int16_t levels[Button::kButtonCount] = {};
};

using Input = FrameInput;

template <class Base>
class PageWaitOn : public PresentationTestOn<Base> {
 protected:
  void SetUp() override {
    PresentationTestOn<Base>::SetUp();
    ResetDialogDoubles();
    ResetSpineDoubles();
    ResetSystemData();
    g_CurrentPage = 0;
    g_ScenePlayMode = 0;
    g_RunState = 0;
    g_DebugMode = 0;
    g_MenuRequest = MENUREQ_NONE;
    g_AutoWait = 600;
    g_Variables.Clear();
    g_PageVariables.Clear();
    ClearBackLog();
    InstallWaitMenu(menu_);
    script_.Compile("あ\n\nい\n\nう\n\n.lab end\nえ\n", "test.txt");
    // As a text line leaves it.
    this->box_->Show();
    this->window_->Print(nullptr, 0xFFFFFF, 0, "あ", nullptr, 0);
  }
  void TearDown() override {
    ResetDialogDoubles();
    g_Menu = nullptr;
    ClearBackLog();
    g_RunState = 0;
    g_ScenePlayMode = 0;
    g_DebugMode = 0;
    PresentationTestOn<Base>::TearDown();
  }

  // The page break in front of page n (1 to 4) of the script.
  GameCommand* Page(int n) {
    int found = 0;
    for (ScriptCommand* c = script_.FirstCommand(); c != nullptr; c = c->NextCommand())
      if (c->Type() == CommandType::PAGE && ++found == n) return static_cast<GameCommand*>(c);
    ADD_FAILURE() << "no page " << n;
    return nullptr;
  }

  // The player's input frame by frame (frames counted from 1); each frame also notes what it shows. A wait
  // that has not ended after 2000 frames fails the test.
  void Player(std::function<Input(int frame)> input) {
    seen_.clear();
    ScriptInput(this->driver, std::move(input), [this](int frame) {
      seen_.push_back(Look());
      OnFrame(frame);
    });
  }
  virtual void OnFrame(int /*frame*/) {}

  // The page break after a text line of page n − 1; answers what it answers.
  ScriptCommand* Break(int n) {
    g_CurrentPage = n - 1;
    g_TextShown = 1;
    return Page(n)->Execute();
  }

  // The wait icon, while there is one.
  Sprite* Icon() const {
    for (Node* child = this->box_->FirstChild(); child != nullptr; child = child->NextSibling()) {
      auto* const sprite = dynamic_cast<Sprite*>(child);
      SpriteCell cell;
      if (sprite != nullptr) sprite->GetCell(&cell);
      if (sprite != nullptr && cell.source.top == 408) return sprite;
    }
    return nullptr;
  }

  Seen Look() const {
    Seen seen;
    seen.box = this->box_->IsVisible();
    const Sprite* const icon = Icon();
    seen.icon = icon != nullptr && icon->IsVisible();
    seen.skip_button = this->box_->Button(Button::kSkip)->IsVisible();
    for (int k = 0; k < Button::kButtonCount; ++k) seen.levels[k] = this->box_->Button(k)->blit.level;
    return seen;
  }

  // Whether any frame showed the icon.
  bool Waited() const {
    for (const Seen& s : seen_)
      if (s.icon) return true;
    return false;
  }

  static Input Click(uint32_t pressed, POINT at = kAway) { return ClickAt(pressed, at); }

  GameScript script_;
  host::Menu menu_;
  std::vector<Seen> seen_;
};

using PageWaitTest = PageWaitOn<FrameFixture>;

// A page break with nothing shown since the last one does not wait: it marks the page just finished read,
// takes the snapshot of the variables and makes the new page current, without a frame.
TEST_F(PageWaitTest, NothingShownNothingWaitedFor) {
  g_CurrentPage = 2;
  g_Variables.SetInt("A", 7);
  g_PageVariables.SetInt("B", 1);
  Player([](int) { return Input{}; });
  GameCommand* const page = Page(3);
  EXPECT_EQ(page->Execute(), page->NextCommand());
  EXPECT_EQ(this->driver.frames, 0);
  EXPECT_EQ(TestGameFlag(2), 1);
  EXPECT_EQ(TestGameFlag(3), 0);
  EXPECT_EQ(g_CurrentPage, 3);
  ASSERT_EQ(g_PageVariables.Count(), 1u) << "the snapshot";
  ASSERT_NE(g_PageVariables.Find("A"), nullptr);
  EXPECT_EQ(g_PageVariables.Find("A")->value, 7);
}

// What ends the wait: a left click away from the buttons or Enter; a held shift key, which starts skipping
// while it is held. The right button or Escape hides the box until the next click: a left click or Enter
// then goes on at once, a right click or Escape only brings the box back. Nothing else ends it. Afterwards
// the box is cleared and the page is the new one, with the previous one read.
TEST_F(PageWaitTest, WhatEndsTheWait) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, Input>> input;  // frame, input in that frame
    int frames;
    int32_t skip;
    std::vector<int> hidden;  // the frames in which the box was hidden
  } const cases[] = {
      {"left click", {{3, Click(INPUT_LBUTTON)}}, 5, kSkipOff, {}},
      {"Enter", {{4, Click(INPUT_ENTER)}}, 6, kSkipOff, {}},
      {"left shift held", {{3, Input{0, INPUT_LSHIFT}}}, 5, kSkipHeldShift, {}},
      {"right shift held", {{2, Input{0, INPUT_RSHIFT}}}, 4, kSkipHeldShift, {}},
      {"middle button and cursor keys go on nothing",
       {{2, Click(INPUT_MBUTTON)}, {3, Click(INPUT_UP | INPUT_DOWN)}, {4, Input{0, INPUT_LCTRL}},
        {6, Click(INPUT_LBUTTON)}},
       8,
       kSkipOff,
       {}},
      {"right click, then a left click goes on", {{3, Click(INPUT_RBUTTON)}, {6, Click(INPUT_LBUTTON)}}, 8,
       kSkipOff, {4, 5, 6}},
      {"Escape, then Enter goes on", {{3, Click(INPUT_CANCEL)}, {7, Click(INPUT_ENTER)}}, 9, kSkipOff,
       {4, 5, 6, 7}},
      {"right click, right click: the box comes back",
       {{3, Click(INPUT_RBUTTON)}, {6, Click(INPUT_RBUTTON)}, {9, Click(INPUT_LBUTTON)}},
       11,
       kSkipOff,
       {4, 5, 6}},
      {"Escape, Escape", {{2, Click(INPUT_CANCEL)}, {4, Click(INPUT_CANCEL)}, {6, Click(INPUT_ENTER)}}, 8,
       kSkipOff, {3, 4}},
  };
  for (const Case& c : cases) {
    ResetSystemData();
    g_CurrentPage = 1;
    g_SkipMode = SkipModeWords{};
    // Each frame's own input, else a key still held from before.
    Player([&c](int frame) {
      Input held;
      for (const auto& [at, in] : c.input) {
        if (at == frame) return in;
        if (at < frame && in.down != 0) held = in;
      }
      return held;
    });
    GameCommand* const page = Page(2);
    EXPECT_EQ(Break(2), page->NextCommand()) << c.what;
    EXPECT_EQ(this->driver.frames, c.frames) << c.what;
    EXPECT_EQ(g_SkipMode.mode, c.skip) << c.what;
    std::vector<int> hidden;
    for (size_t i = 0; i < seen_.size(); ++i)
      if (!seen_[i].box) hidden.push_back(static_cast<int>(i) + 1);
    EXPECT_EQ(hidden, c.hidden) << c.what;
    EXPECT_TRUE(box_->IsVisible());
    EXPECT_EQ(Icon(), nullptr) << c.what;
    EXPECT_EQ(Pixels(window_->CanvasImage()), std::vector<uint32_t>(736 * 140, 0xFF000000u)) << "cleared";
    EXPECT_EQ(g_TextShown, 0);
    EXPECT_EQ(TestGameFlag(1), 1);
    EXPECT_EQ(g_CurrentPage, 2);
    window_->Print(nullptr, 0xFFFFFF, 0, "あ", nullptr, 0);
  }
}

// The icon: a 24 × 24 cell of the system image at (752, 160) in the box, shown for the first 200 ms, hidden
// for the next 200 ms, and so on; gone after the wait.
TEST_F(PageWaitTest, TheIconBlinks) {
  Player([](int frame) { return frame == 50 ? Click(INPUT_LBUTTON) : Input{}; });
  Break(1);
  ASSERT_GE(seen_.size(), 50u);
  for (int frame = 1; frame <= 50; ++frame) {
    // Frame n is 10 × n ms after the icon was made; a change shows from the frame after it was made.
    const bool expected = ((frame - 1) / 20) % 2 == 0;
    EXPECT_EQ(seen_[frame - 1].icon, expected) << "frame " << frame;
  }
  EXPECT_EQ(Icon(), nullptr);
}

TEST_F(PageWaitTest, TheIconsCell) {
  SpriteCell cell;
  uint32_t flags = 0;
  POINT at{};
  Player([&](int frame) {
    if (frame == 1 && Icon() != nullptr) {
      Icon()->GetCell(&cell);
      flags = Icon()->blit.flags;
      at = POINT{static_cast<int>(Icon()->position.x), static_cast<int>(Icon()->position.y)};
    }
    return frame == 2 ? Click(INPUT_LBUTTON) : Input{};
  });
  Break(1);
  EXPECT_EQ(cell.width, 24);
  EXPECT_EQ(cell.height, 24);
  EXPECT_EQ(cell.source.left, 752);
  EXPECT_EQ(cell.source.top, 408);
  EXPECT_EQ(cell.source.right, 776);
  EXPECT_EQ(cell.source.bottom, 432);
  EXPECT_EQ(flags, BLIT_SRCTRANS);
  EXPECT_EQ(at.x, 752);
  EXPECT_EQ(at.y, 160);
}

// The button under the pointer is lit, the one it left idle again; right and bottom edges belong to no
// button; after the wait the buttons rest.
TEST_F(PageWaitTest, TheButtonUnderThePointerIsLit) {
  const POINT path[] = {{752, 440}, {799, 463}, {800, 470}, {760, 464}, {760, 560}, {100, 100}};
  const int lit[] = {Button::kBackLog, Button::kBackLog, -1, Button::kSkip, -1, -1};
  Player([&](int frame) {
    if (frame <= 6) return Input{0, 0, path[frame - 1]};
    return Input{frame == 10 ? INPUT_ENTER : 0u, 0, {760, 500}};
  });
  Break(1);
  for (int step = 0; step < 6; ++step) {
    for (int k = 0; k < Button::kButtonCount; ++k)
      EXPECT_EQ(seen_[step + 1].levels[k], k == lit[step] ? 255 : 128) << "after step " << step << " button " << k;
  }
  EXPECT_EQ(seen_[9].levels[Button::kAuto], 255) << "the pointer rests on auto";
  for (int k = 0; k < Button::kButtonCount; ++k) EXPECT_EQ(box_->Button(k)->blit.level, 128) << k;
}

// The buttons: skip (where offered) and auto start their mode and go on; quick save saves and says so; quick load asks, and with a quick save there asks the next frame to load
// it. A click on the hidden skip button does nothing.
TEST_F(PageWaitTest, TheButtons) {
  const TempDir dir;
  const CurrentDir cwd(dir.Path());
  dir.MakeDir("save");
  struct Case {
    const char* what;
    int button;
    bool page_read;
    int yes;             // YesNoBox's answer
    bool quick_save;     // one exists before
    Log log;
    bool goes_on;        // the click ends the wait
    int32_t skip;
    int32_t auto_advance;
    bool saved;          // slot 91 written
    int32_t load_request;
  } const cases[] = {
      {"skip", Button::kSkip, true, 0, false, {}, true, kSkipButton, 0, false, 0},
      {"skip hidden at an unread page", Button::kSkip, false, 0, false, {}, false, kSkipOff, 0, false, 0},
      {"auto", Button::kAuto, false, 0, false, {}, true, kSkipOff, 1, false, 0},
      {"quick save", Button::kQuickSave, false, 0, false, {"ShowTimedMessage セーブしました 2000"}, false,
       kSkipOff, 0, true, 0},
      {"quick load, yes", Button::kQuickLoad, false, 1, true, {"YesNoBox ロードしてもよろしいですか？"}, false,
       kSkipOff, 0, false, MENUREQ_LOAD},
      {"quick load, no", Button::kQuickLoad, false, 0, true, {"YesNoBox ロードしてもよろしいですか？"}, false,
       kSkipOff, 0, false, 0},
      {"quick load, yes, nothing to load", Button::kQuickLoad, false, 1, false,
       {"YesNoBox ロードしてもよろしいですか？"}, false, kSkipOff, 0, false, 0},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(dir.File("save"));
    dir.MakeDir("save");
    if (c.quick_save) dir.Write("save/save92.dat", "x");
    ResetSystemData();
    if (c.page_read) SetGameFlag(1);
    g_SkipMode = SkipModeWords{};
    g_LoadSlot = 0;
    ResetSpineDoubles();
    ResetDialogDoubles();
    if (c.button == Button::kQuickLoad) QueueDialogAnswer(c.yes);
    Player([&c](int frame) {
      if (frame == 3) return Click(INPUT_LBUTTON, kOnButton[c.button]);
      if (frame == 8) return Click(INPUT_LBUTTON);
      return Input{0, 0, frame < 3 ? kOnButton[c.button] : kAway};
    });
    bool load = false;
    try {
      Break(1);
    } catch (const ScriptException& e) {
      load = e.code == SCRIPTEXC_LOAD;
    }
    Log log = TakeDialogLog();
    for (std::string& entry : TakeSpineLog()) log.push_back(std::move(entry));
    EXPECT_EQ(log, c.log) << c.what;
    EXPECT_EQ(this->driver.frames, c.load_request != 0 ? 4 : c.goes_on ? 5 : 10) << c.what;
    EXPECT_TRUE(box_->IsVisible()) << c.what;
    EXPECT_EQ(g_SkipMode.mode, c.skip) << c.what;
    EXPECT_EQ(g_SkipMode.auto_advance, c.auto_advance) << c.what;
    EXPECT_EQ(SaveSlotExists(91), c.saved) << c.what;
    EXPECT_EQ(load, c.load_request != 0) << c.what;
    if (load) {
      EXPECT_EQ(g_LoadSlot, 91) << "slot 92";
      EXPECT_EQ(Icon(), nullptr);
    }
    g_MenuRequest = MENUREQ_NONE;
  }
}

// The backlog button hides the box while the backlog shows, and the wait goes on when the player leaves it.
TEST_F(PageWaitTest, TheBacklogButton) {
  const TempDir data;
  data.Write("config.xml", "<config><system><backlog/></system></config>");
  const ImageRef faces(CreateImage(32));
  faces->Create(48, 48);
  data.MakeDir("title");
  ASSERT_EQ(faces->SaveBmp(data.File("title/backlogface.bmp").c_str()), 1);
  Archive* const archive = CreateFolderArchive(data.Path().c_str());
  g_ScriptArchive = archive;
  // The frames that showed the backlog's shade over the game, and whether the box was shown in each.
  std::vector<std::pair<bool, bool>> frames;
  Player([&frames, this](int frame) {
    bool backlog = false;
    for (Node* child = screen_->FirstChild(); child != nullptr; child = child->NextSibling())
      backlog = backlog || dynamic_cast<CanvasSprite32*>(child) != nullptr;
    frames.emplace_back(backlog, box_->IsVisible());
    if (frame == 3) return Click(INPUT_LBUTTON, kOnButton[Button::kBackLog]);
    if (frame == 8) return Click(INPUT_RBUTTON);  // leaves the backlog
    return frame == 14 ? Click(INPUT_LBUTTON) : Input{};
  });
  Break(1);
  g_ScriptArchive = nullptr;
  archive->Release();
  int shown_with_backlog = 0, backlog_frames = 0;
  for (const auto& [backlog, box] : frames) {
    backlog_frames += backlog;
    shown_with_backlog += backlog && box;
  }
  EXPECT_GE(backlog_frames, 5);
  EXPECT_EQ(shown_with_backlog, 0);
  EXPECT_TRUE(frames.front().second);
  EXPECT_TRUE(frames.back().second);
  EXPECT_FALSE(frames.back().first);
  EXPECT_EQ(this->driver.frames, 16) << "the wait went on to the left click";
}

// In the scene replay the quick-save button is hidden and a click on its place saves nothing; the save
// menu item stays grey.
TEST_F(PageWaitTest, TheSceneReplaySavesNothing) {
  const TempDir dir;
  const CurrentDir cwd(dir.Path());
  dir.MakeDir("save");
  g_ScenePlayMode = 1;
  bool save_enabled = true;
  bool variables_enabled = false;
  bool quick_save_shown = true;
  Player([&](int frame) {
    if (frame == 2) quick_save_shown = box_->Button(Button::kQuickSave)->IsVisible();
    save_enabled = host::IsMenuCommandEnabled(g_Menu, 40010);
    variables_enabled = host::IsMenuCommandEnabled(g_Menu, 40013);
    if (frame == 3) return Click(INPUT_LBUTTON, kOnButton[Button::kQuickSave]);
    return frame == 6 ? Click(INPUT_LBUTTON) : Input{};
  });
  Break(1);
  EXPECT_FALSE(quick_save_shown);
  EXPECT_FALSE(save_enabled);
  EXPECT_TRUE(variables_enabled);
  EXPECT_TRUE(TakeDialogLog().empty());
  EXPECT_TRUE(TakeSpineLog().empty()) << "no notice";
  EXPECT_FALSE(SaveSlotExists(91));
  EXPECT_EQ(this->driver.frames, 8);
}

// The menu items for saving and for the variables are enabled while the game waits and grey again after,
// also when a menu request ends the wait.
TEST_F(PageWaitTest, TheMenuItemsOfTheWait) {
  for (const bool request : {false, true}) {
    bool enabled = false;
    Player([&](int frame) {
      enabled = host::IsMenuCommandEnabled(g_Menu, 40010) && host::IsMenuCommandEnabled(g_Menu, 40013);
      if (frame == 3 && request) g_MenuRequest = MENUREQ_TITLE;  // the next frame throws it
      return frame == 3 && !request ? Click(INPUT_LBUTTON) : Input{};
    });
    if (request) {
      EXPECT_THROW(Break(1), ScriptException);
      EXPECT_EQ(Icon(), nullptr) << "the icon goes with the request";
    } else {
      Break(1);
    }
    EXPECT_TRUE(enabled);
    EXPECT_FALSE(host::IsMenuCommandEnabled(g_Menu, 40010)) << request;
    EXPECT_FALSE(host::IsMenuCommandEnabled(g_Menu, 40013)) << request;
  }
}

// Skipping goes on by itself at read pages (listening 100 ms for the player), stops at the first unread one
// when option 1 says so, and stops when the player clicks or holds a skip key meanwhile. Skipping with a
// shift key goes on while it is held and stops at the first break without it. The skip and auto buttons
// show their modes.
TEST_F(PageWaitTest, SkippingGoesOnByItself) {
  struct Case {
    const char* what;
    int32_t mode;
    bool option1;
    bool read;
    Input input;  // every frame until the wait, if any
    bool waits;
    int32_t mode_after;
    int frames_without_wait;
  } const cases[] = {
      {"skip button, read page", kSkipButton, true, true, {}, false, kSkipButton, 11},
      {"skip button, unread page, option 1", kSkipButton, true, false, {}, true, kSkipOff, 0},
      {"skip button, unread page, no option 1", kSkipButton, false, false, {}, false, kSkipButton, 11},
      {"skip button, a click", kSkipButton, true, true, Click(INPUT_LBUTTON), true, kSkipOff, 0},
      {"skip button, right button held", kSkipButton, true, true, Input{0, INPUT_RBUTTON}, true, kSkipOff, 0},
      {"shift, held", kSkipHeldShift, true, true, Input{0, INPUT_LSHIFT}, false, kSkipHeldShift, 12},
      {"shift, let go", kSkipHeldShift, true, true, {}, true, kSkipOff, 0},
      {"shift, held at an unread page", kSkipHeldShift, true, false, Input{0, INPUT_RSHIFT}, true, kSkipOff, 0},
      {"an unknown mode waits", 7, false, true, {}, true, 7, 0},
  };
  for (const Case& c : cases) {
    ResetSystemData();
    if (c.read) SetGameFlag(1);
    g_Settings.text_skip1 = c.option1 ? 1 : 0;
    g_SkipMode = SkipModeWords{c.mode, 0};
    bool waiting = false;
    int16_t skip_level = 0;
    Player([&](int) {
      if (Icon() != nullptr && !waiting) {
        waiting = true;
        skip_level = box_->Button(Button::kSkip)->blit.level;
        return Input{};
      }
      return waiting ? Click(INPUT_LBUTTON) : c.input;
    });
    Break(1);
    EXPECT_EQ(Waited(), c.waits) << c.what;
    if (!c.waits) {
      EXPECT_EQ(g_SkipMode.mode, c.mode_after) << c.what;
      EXPECT_EQ(this->driver.frames, c.frames_without_wait) << c.what;
      EXPECT_EQ(box_->Button(Button::kSkip)->blit.level, 255) << c.what;
    } else if (c.mode_after == kSkipOff) {
      EXPECT_EQ(g_SkipMode.mode, kSkipOff) << c.what;
      EXPECT_EQ(skip_level, 128) << c.what;
    }
  }
}

// With option 1 skipping stops before the first unread page, where the skip button is not offered; once the
// page was read it is offered at the next wait there. Turning the option off during a wait offers it at
// once.
TEST_F(PageWaitTest, TheSkipButtonIsOfferedWhereSkippingMayGoOn) {
  g_SkipMode.mode = kSkipButton;
  Player([this](int frame) { return frame == 3 ? Click(INPUT_LBUTTON) : Input{}; });
  Break(1);
  ASSERT_TRUE(Waited());
  EXPECT_FALSE(seen_[1].skip_button);

  // The next page break marks page 1 read.
  Page(2)->Execute();
  EXPECT_EQ(TestGameFlag(1), 1);
  Player([this](int frame) { return frame == 3 ? Click(INPUT_LBUTTON) : Input{}; });
  Break(1);
  EXPECT_TRUE(seen_[1].skip_button);

  ResetSystemData();
  Player([this](int frame) {
    if (frame == 3) {
      g_Settings.text_skip1 = 0;
      g_RunState |= RUNSTATE_TEXTSKIP1;
    }
    return frame == 6 ? Click(INPUT_LBUTTON) : Input{};
  });
  Break(1);
  EXPECT_FALSE(seen_[2].skip_button);
  EXPECT_TRUE(seen_[4].skip_button);
  EXPECT_EQ(g_RunState, 0);
  g_Settings.text_skip1 = 1;
}

// Holding a shift key at a wait starts skipping, which goes on at the next break while it is still held and
// stops at the first one without it.
TEST_F(PageWaitTest, ShiftSkipsWhileHeld) {
  SetGameFlag(1);
  SetGameFlag(2);
  SetGameFlag(3);
  Player([](int frame) { return frame >= 3 ? Input{0, INPUT_LSHIFT} : Input{}; });
  Break(1);
  EXPECT_TRUE(Waited());
  EXPECT_EQ(g_SkipMode.mode, kSkipHeldShift);
  Player([](int) { return Input{0, INPUT_LSHIFT}; });
  Break(2);
  EXPECT_FALSE(Waited());
  EXPECT_EQ(g_SkipMode.mode, kSkipHeldShift);
  Player([this](int frame) { return Waited() || frame > 20 ? Click(INPUT_ENTER) : Input{}; });
  Break(3);
  EXPECT_TRUE(Waited());
  EXPECT_EQ(g_SkipMode.mode, kSkipOff);
}

// Auto mode without a voice goes on twice the auto wait after the line (100 ms when there is none); a left
// click meanwhile ends auto mode and the page waits.
TEST_F(PageWaitTest, AutoModeGoesOnAfterTwiceTheAutoWait) {
  struct Case {
    int32_t auto_wait;
    int click_at;  // 0: none
    int frames;
    bool waits;
  } const cases[] = {
      {1000, 0, 201, false}, {600, 0, 121, false}, {0, 0, 11, false}, {1000, 150, 0, true},
  };
  for (const Case& c : cases) {
    window_->autoWait = c.auto_wait;
    g_SkipMode = SkipModeWords{kSkipOff, 1};
    int waiting_from = 0;
    Player([&](int frame) {
      if (Icon() != nullptr && waiting_from == 0) waiting_from = frame;
      if (waiting_from != 0) return Click(INPUT_LBUTTON);
      return frame == c.click_at ? Click(INPUT_LBUTTON) : Input{};
    });
    Break(1);
    EXPECT_EQ(Waited(), c.waits) << c.auto_wait << " " << c.click_at;
    if (!c.waits) {
      EXPECT_EQ(this->driver.frames, c.frames) << c.auto_wait;
      EXPECT_EQ(g_SkipMode.auto_advance, 1);
      EXPECT_EQ(box_->Button(Button::kAuto)->blit.level, 255);
    } else {
      EXPECT_EQ(waiting_from, c.click_at + 1);
      EXPECT_EQ(g_SkipMode.auto_advance, 0);
    }
  }
}

// A font change in the settings during the wait reprints the last line in the new face, from the top when
// it begins with a speaker's name.
TEST_F(PageWaitTest, AFontChangeReprintsTheLastLine) {
  for (const char* text : {"【湊】\n「それで」", "　それで"}) {
    ClearBackLog();
    AppendBackLog("前の行", "");
    AppendBackLog(text, "");
    SjisCopy(g_Settings.font_name, sizeof g_Settings.font_name, "ＭＳ 明朝");
    window_->SetFont(32, 3, g_Settings.font_name);
    std::vector<uint32_t> shown;
    Player([&](int frame) {
      if (frame == 3) {
        SjisCopy(g_Settings.font_name, sizeof g_Settings.font_name, "ＭＳ ゴシック");
        g_RunState |= RUNSTATE_FONT;
      }
      if (frame == 5) shown = Pixels(window_->CanvasImage());
      return frame == 5 ? Click(INPUT_LBUTTON) : Input{};
    });
    Break(1);
    EXPECT_EQ(g_RunState & RUNSTATE_FONT, 0);
    MessageWindow* const reference = AddWindow(736, 140);
    reference->SetFont(32, 3, "ＭＳ ゴシック");
    reference->SetStyle(window_->GetStyle());
    if (std::strncmp(text, "【", 2) != 0) reference->Print(nullptr, 0xFFFFFF, 0, "\n", nullptr, 0);
    reference->Print(nullptr, 0xFFFFFF, 0, text, nullptr, 0);
    EXPECT_EQ(shown, Pixels(reference->CanvasImage())) << text;
    reference->Destroy();
  }
}

// The debug window's jump, taken only in the debug mode: the background black, the next picture faded in
// slowly, and the page before the label, or null for a label that is not there.
TEST_F(PageWaitTest, TheDebugJump) {
  struct Case {
    int32_t debug_mode;
    const char* label;
    bool jumps;
    bool to_end;  // else to nothing
  } const cases[] = {
      {0, "END", false, false},
      {1, "END", true, true},
      {2, "end", true, true},
      {1, "NOWHERE", true, false},
  };
  for (const Case& c : cases) {
    g_DebugMode = c.debug_mode;
    script_.RequestDebugJump(c.label);
    g_BackgroundSprite->GetImage()->FillRect(nullptr, 0xFFFFFF, 255);
    g_Transition = 0;
    GameCommand* const page = Page(1);
    ScriptCommand* const next = page->Execute();
    if (!c.jumps) {
      EXPECT_EQ(next, page->NextCommand());
      EXPECT_EQ(script_.DebugJumpRequest(), 1);
      EXPECT_EQ(Get32(*g_BackgroundSprite->GetImage(), 400, 300), 0x00FFFFFFu);
      script_.ClearDebugJumpRequest();
      continue;
    }
    EXPECT_EQ(next, c.to_end ? script_.FindLabel("END") : nullptr) << c.label;
    EXPECT_EQ(script_.DebugJumpRequest(), 0);
    EXPECT_EQ(Get32(*g_BackgroundSprite->GetImage(), 400, 300), 0x00000000u) << "black";
    EXPECT_EQ(g_Transition & TRANSITION_FADED, TRANSITION_FADED);
  }
}

class PageWaitVoiceTest : public PageWaitOn<PulledSoundOn<FrameFixture>> {
 protected:
  // A tone of the given milliseconds on the voice channel; its play id.
  int32_t PlayVoice(uint32_t ms) {
    const std::string path = dir_.Write("voice.ogg", EncodeOggTone(kRate, 1, kRate * ms / 1000));
    return StreamPlay(nullptr, path.c_str(), 3, 0, 4096, 0, 0);
  }
  void OnFrame(int /*frame*/) override { PulledSoundOn<FrameFixture>::Play(kTurnFrames); }

  TempDir dir_;
};

// In auto mode the voice is heard out first and the page goes on twice the auto wait after it ended. A left
// click while it plays ends auto mode, yet the page still goes on unless the player clicks again within the
// wait.
TEST_F(PageWaitVoiceTest, AutoModeWaitsForTheVoice) {
  struct Case {
    int click_at;   // 0: none
    int click2_at;  // counted from the voice's end; 0: none
    bool waits;
    int32_t auto_after;
  } const cases[] = {
      {0, 0, false, 1},
      {10, 0, false, 0},
      {10, 50, true, 0},
  };
  g_StreamSize = 1;
  for (const Case& c : cases) {
    window_->autoWait = 1000;
    g_SkipMode = SkipModeWords{kSkipOff, 1};
    const int32_t id = PlayVoice(400);
    ASSERT_GE(id, 0);
    int ended_at = 0;
    Player([&](int frame) {
      if (ended_at == 0 && StreamIsPlaying(id) == 0) ended_at = frame;
      if (Icon() != nullptr) return Click(INPUT_LBUTTON);
      if (frame == c.click_at) return Click(INPUT_LBUTTON);
      if (ended_at != 0 && c.click2_at != 0 && frame == ended_at + c.click2_at) return Click(INPUT_LBUTTON);
      return Input{};
    });
    Break(1);
    EXPECT_EQ(Waited(), c.waits) << c.click_at << " " << c.click2_at;
    EXPECT_EQ(g_SkipMode.auto_advance, c.auto_after) << c.click_at;
    ASSERT_GT(ended_at, 0);
    if (!c.waits) {
      // From the voice's end (seen within a stream block) or the click that stopped listening to it, the
      // page waits 2 s and clears the box.
      const int from = c.click_at != 0 ? c.click_at : ended_at;
      EXPECT_GE(this->driver.frames - from, 199) << c.click_at;
      EXPECT_LE(this->driver.frames - from, 202) << c.click_at;
    }
    StreamStop(3);
  }
}

// The player going on stops the voice; so does a menu request, which also takes the icon away.
TEST_F(PageWaitVoiceTest, GoingOnStopsTheVoice) {
  for (const bool request : {false, true}) {
    const int32_t id = PlayVoice(5000);
    ASSERT_GE(id, 0);
    Player([&](int frame) {
      if (frame == 3 && request) g_MenuRequest = MENUREQ_BACK;
      return frame == 3 ? Click(INPUT_LBUTTON) : Input{};
    });
    if (request) {
      EXPECT_THROW(Break(1), ScriptException);
    } else {
      Break(1);
    }
    EXPECT_EQ(StreamIsPlaying(id), 0) << request;
    EXPECT_EQ(Icon(), nullptr) << request;
  }
}

}  // namespace
