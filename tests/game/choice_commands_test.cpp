#include "script/scr_gui/choice_commands.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <functional>
#include <string>
#include <vector>

#include "core/archive_folder.h"
#include "core/exception_handle.h"
#include "core/sjis.h"
#include "game/archives.h"
#include "game/display_objects.h"
#include "game/frame_requests.h"
#include "game/game_settings.h"
#include "game/main_window_globals.h"
#include "game/program_options.h"
#include "graphics/screen.h"
#include "graphics/sprite.h"
#include "host/menu.h"
#include "script/scr_gui/game_command.h"
#include "script/scr_gui/game_script.h"
#include "script/scr_gui/presentation.h"
#include "script/scr_gui/run_state.h"
#include "script/script_exception.h"
#include "script/script_globals.h"
#include "script/variables.h"
#include "tests/game/presentation_fixture.h"
#include "tests/game/scripted_input.h"
#include "tests/graphics/image_pixels.h"
#include "tests/graphics/picture_bytes.h"
#include "tests/graphics/rect_compare.h"
#include "tests/support/temp_dir.h"

namespace {

// Fallback labels R1 to R6 for the keys 1 to 6 of the jump table, no rules.
std::string JumpTable() {
  std::string table = "\n";
  for (int key = 1; key < 20; ++key) table += key <= 6 ? "R" + std::to_string(key) + "\n" : "\n";
  return table;
}

class ChoiceTest : public PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    g_RunState = 0;
    g_DebugMode = 0;
    g_ScenePlayMode = 0;
    g_MenuRequest = MENUREQ_NONE;
    g_Variables.Clear();
    InstallWaitMenu(menu_);
    archive_ = CreateFolderArchive(data_.Path().c_str());
    g_ScriptArchive = archive_;
  }
  void TearDown() override {
    g_ScriptArchive = nullptr;
    archive_->Release();
    g_Menu = nullptr;
    g_RunState = 0;
    g_DebugMode = 0;
    g_Variables.Clear();
    PresentationTest::TearDown();
  }

  // The script, with its jump table; answers its first command of the type.
  GameCommand* First(const std::string& text, CommandType type) {
    script_ = std::make_unique<GameScript>();
    script_->LoadJumpTable(JumpTable().c_str(), "iv.txt");
    script_->Compile(text.c_str(), "test.txt");
    for (ScriptCommand* c = script_->FirstCommand(); c != nullptr; c = c->NextCommand())
      if (c->Type() == type) return static_cast<GameCommand*>(c);
    ADD_FAILURE() << "no such command";
    return nullptr;
  }

  // The page break in front of the label.
  ScriptCommand* Label(const char* name) const { return script_->FindLabel(name); }

  // A width × height picture of one colour (0xRRGGBB), opaque.
  void WritePicture(const std::string& name, int width, int height, uint32_t colour) {
    data_.Write(name + ".bmp", MakeBmp(BmpSpec(width, height, 32), [colour](int, int) { return colour | 0xFF000000u; }));
  }

  // The choice's frame and window in the message group, while they are there.
  Sprite* Frame() const { return dynamic_cast<Sprite*>(Child(1)); }
  MessageWindow* ChoiceWindow() const { return dynamic_cast<MessageWindow*>(Child(2)); }
  Node* Child(int n) const {
    Node* child = g_LayerGroups[kMessageGroup]->FirstChild();
    for (int i = 0; i < n && child != nullptr; ++i) child = child->NextSibling();
    return child;
  }

  // What a window like the choice's shows with the rows printed at their places in their colours.
  std::vector<uint32_t> Rows(const std::vector<std::pair<POINT, std::string>>& rows, uint32_t red_row = 99,
                             const char* face = nullptr) {
    MessageWindow* const reference = AddWindow(720, 126);
    reference->SetFont(32, 0, face != nullptr ? face : g_Settings.font_name);
    reference->SetStyle(reference->GetStyle() | TEXT_ANTIALIAS);
    for (size_t i = 0; i < rows.size(); ++i) {
      reference->SetCursor(rows[i].first.x, rows[i].first.y);
      reference->Print(nullptr, i == red_row ? 0xFF0000 : 0xFFFFFF, 0, rows[i].second.c_str(), nullptr, 0);
    }
    std::vector<uint32_t> pixels = Pixels(reference->CanvasImage());
    reference->Destroy();
    return pixels;
  }

  TempDir data_;
  Archive* archive_ = nullptr;
  std::unique_ptr<GameScript> script_;
  host::Menu menu_;
};

const char kTwoRows[] = ".sel L1 あいう\n.sel L2 あいうえおかきくけこ\n\n.lab L1\n\n.lab L2\n";

// Two rows of 6 and 20 bytes: 96 and 320 pixels wide, centred in the 720-pixel window at (40, 152) on rows
// 42 apart, over the frame cell of two rows at (108, 148); both are picked anywhere from 192 to 608.
TEST_F(ChoiceTest, TheRowsAndTheirFrame) {
  GameCommand* const sel = First(kTwoRows, CommandType::SEL);
  SpriteCell cell;
  uint32_t frame_flags = 0;
  int16_t frame_level = 0;
  POINT frame_at{}, window_at{};
  std::vector<uint32_t> shown;
  int window_width = 0, window_height = 0;
  ScriptInput(driver, [](int frame) { return frame == 3 ? ClickAt(INPUT_LBUTTON, {607, 194}) : FrameInput{}; },
              [&](int frame) {
                if (frame != 1) return;
                Frame()->GetCell(&cell);
                frame_flags = Frame()->blit.flags;
                frame_level = Frame()->blit.level;
                frame_at = POINT{static_cast<int>(Frame()->position.x), static_cast<int>(Frame()->position.y)};
                window_at = POINT{static_cast<int>(ChoiceWindow()->position.x),
                                  static_cast<int>(ChoiceWindow()->position.y)};
                window_width = ChoiceWindow()->GetWidth();
                window_height = ChoiceWindow()->GetHeight();
                shown = Pixels(ChoiceWindow()->CanvasImage());
              });
  EXPECT_EQ(sel->Execute(), Label("L2"));
  EXPECT_EQ(cell.width, 584);
  EXPECT_EQ(cell.height, 82);
  EXPECT_EQ(cell.source, (RECT{72, 240, 656, 322}));
  EXPECT_EQ(frame_flags, BLIT_SRCTRANS | BLEND_ALPHA);
  EXPECT_EQ(frame_level, 128);
  EXPECT_EQ(frame_at.x, 108);
  EXPECT_EQ(frame_at.y, 148);
  EXPECT_EQ(window_at.x, 40);
  EXPECT_EQ(window_at.y, 152);
  EXPECT_EQ(window_width, 720);
  EXPECT_EQ(window_height, 126);
  EXPECT_EQ(shown, Rows({{{312, 0}, "あいう"}, {{200, 42}, "あいうえおかきくけこ"}}));
  EXPECT_EQ(Child(1), nullptr) << "the frame and the window are gone";
  EXPECT_TRUE(box_->IsVisible());
}

// Where the rows are picked: short rows from 192 to 608, a wide one over its text shifted by 40; tops 148
// + 42k, 40 high; right and bottom edges excluded. One to three rows, each with the frame cell of its
// count; a fourth row is left out.
TEST_F(ChoiceTest, WhereARowIsPicked) {
  std::string wide;  // 30 bytes, 480 pixels: x 120, picked from 160 to 640
  for (int i = 0; i < 15; ++i) wide += "Ｗ";
  struct Case {
    std::string script;
    POINT click;
    const char* chosen;  // null: the click picks nothing
    int16_t frame_height;
  } const cases[] = {
      {kTwoRows, {192, 148}, "L1", 82},
      {kTwoRows, {400, 187}, "L1", 82},
      {kTwoRows, {400, 188}, nullptr, 82},
      {kTwoRows, {608, 150}, nullptr, 82},
      {kTwoRows, {191, 150}, nullptr, 82},
      {kTwoRows, {300, 190}, "L2", 82},
      {".sel L1 " + wide + "\n\n.lab L1\n", {160, 148}, "L1", 40},
      {".sel L1 " + wide + "\n\n.lab L1\n", {159, 148}, nullptr, 40},
      {".sel L1 " + wide + "\n\n.lab L1\n", {639, 187}, "L1", 40},
      {".sel L1 " + wide + "\n\n.lab L1\n", {640, 187}, nullptr, 40},
      {".sel L1 あ\n.sel L2 い\n.sel L3 う\n.sel L4 え\n\n.lab L1\n\n.lab L2\n\n.lab L3\n\n.lab L4\n", {400, 232},
       "L3", 124},
      {".sel L1 あ\n.sel L2 い\n.sel L3 う\n.sel L4 え\n\n.lab L1\n\n.lab L2\n\n.lab L3\n\n.lab L4\n", {400, 274},
       nullptr, 124},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script + " at " + std::to_string(c.click.x) + "," + std::to_string(c.click.y));
    GameCommand* const sel = First(c.script, CommandType::SEL);
    int16_t frame_height = 0;
    ScriptInput(
        driver,
        [&c](int frame) {
          if (frame == 2) return ClickAt(INPUT_LBUTTON, c.click);
          return frame == 6 ? ClickAt(INPUT_LBUTTON, {400, 150}) : FrameInput{};
        },
        [&](int frame) {
          if (frame != 1) return;
          SpriteCell cell;
          Frame()->GetCell(&cell);
          frame_height = cell.height;
        });
    ScriptCommand* const next = sel->Execute();
    EXPECT_EQ(frame_height, c.frame_height);
    EXPECT_EQ(next, Label(c.chosen != nullptr ? c.chosen : "L1"));
    EXPECT_EQ(driver.frames, c.chosen != nullptr ? 2 : 6);
  }
}

// The row under the pointer is red; the one it left is white again, and so is the last one when the pointer
// leaves every row.
TEST_F(ChoiceTest, TheRowUnderThePointerIsRed) {
  GameCommand* const sel = First(kTwoRows, CommandType::SEL);
  const std::vector<std::pair<POINT, std::string>> rows = {{{312, 0}, "あいう"}, {{200, 42}, "あいうえおかきくけこ"}};
  const POINT path[] = {{400, 160}, {400, 200}, {400, 300}};
  std::vector<std::vector<uint32_t>> shown;
  ScriptInput(
      driver,
      [&](int frame) {
        if (frame <= 3) return PointAt(path[frame - 1]);
        return frame == 5 ? ClickAt(INPUT_LBUTTON, {400, 160}) : PointAt({400, 300});
      },
      [&](int frame) {
        if (frame >= 2 && frame <= 4) shown.push_back(Pixels(ChoiceWindow()->CanvasImage()));
      });
  sel->Execute();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], Rows(rows, 0)) << "row 0 red";
  EXPECT_EQ(shown[1], Rows(rows, 1)) << "row 1 red, row 0 white again";
  EXPECT_EQ(shown[2], Rows(rows)) << "both white";
}

// A font change in the settings during the choice prints the rows again in the new face, and is handed on
// to the message box's next line.
TEST_F(ChoiceTest, AFontChangeReprintsTheRowsAndIsHandedOn) {
  GameCommand* const sel = First(kTwoRows, CommandType::SEL);
  std::vector<uint32_t> shown;
  ScriptInput(
      driver,
      [](int frame) {
        if (frame == 2) {
          SjisCopy(g_Settings.font_name, sizeof g_Settings.font_name, "ＭＳ ゴシック");
          g_RunState |= RUNSTATE_FONT;
        }
        return frame == 5 ? ClickAt(INPUT_LBUTTON, {400, 300}) : PointAt({400, 300});
      },
      [&](int frame) {
        if (frame == 4) shown = Pixels(ChoiceWindow()->CanvasImage());
        if (frame == 6) g_MenuRequest = MENUREQ_TITLE;  // ends the choice
      });
  EXPECT_THROW(sel->Execute(), ScriptException);
  const std::vector<std::pair<POINT, std::string>> rows = {{{312, 0}, "あいう"}, {{200, 42}, "あいうえおかきくけこ"}};
  EXPECT_EQ(shown, Rows(rows, 99, "ＭＳ ゴシック"));
  EXPECT_NE(shown, Rows(rows, 99, "ＭＳ 明朝"));

  g_RunState = 0;
  ScriptInput(driver, [](int frame) {
    if (frame == 2) g_RunState |= RUNSTATE_FONT;
    return frame == 4 ? ClickAt(INPUT_LBUTTON, {400, 160}) : FrameInput{};
  });
  First(kTwoRows, CommandType::SEL)->Execute();
  EXPECT_EQ(g_RunState, RUNSTATE_FONT);
}

// With option 2 a choice ends skipping, or else auto mode, and dims its button; without it both go on. The
// menu items for saving (not in the scene replay) and for the variables are enabled while the player
// chooses.
TEST_F(ChoiceTest, ChoicesEndSkipAndAutoAndEnableTheMenuItems) {
  struct Case {
    bool option2;
    SkipModeWords before;
    SkipModeWords after;
    int16_t skip_level, auto_level;
  } const cases[] = {
      {true, {kSkipButton, 0}, {kSkipOff, 0}, 128, 255},
      {true, {kSkipHeldShift, 1}, {kSkipOff, 1}, 128, 255},
      {true, {kSkipOff, 1}, {kSkipOff, 0}, 255, 128},
      {false, {kSkipButton, 0}, {kSkipButton, 0}, 255, 255},
      {false, {kSkipOff, 1}, {kSkipOff, 1}, 255, 255},
  };
  for (const bool ssl : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << (ssl ? "SSL " : "SEL ") << c.option2 << " " << c.before.mode << " "
                                      << c.before.auto_advance);
      g_Settings.text_skip2 = c.option2 ? 1 : 0;
      g_SkipMode = c.before;
      box_->SetButtonLevel(ButtonFrameWindow::kSkip, 255);
      box_->SetButtonLevel(ButtonFrameWindow::kAuto, 255);
      g_ScenePlayMode = c.option2 ? 0 : 1;
      bool save = false, variables = false;
      ScriptInput(driver, [](int) { return FrameInput{}; }, [&](int) {
        save = host::IsMenuCommandEnabled(g_Menu, 40010);
        variables = host::IsMenuCommandEnabled(g_Menu, 40013);
        g_MenuRequest = MENUREQ_TITLE;  // the next frame ends the choice
      });
      GameCommand* const choice = First(".ssl 0\n.sel L1 あ\n\n.lab L1\n", ssl ? CommandType::SSL : CommandType::SEL);
      EXPECT_THROW(choice->Execute(), ScriptException);
      EXPECT_EQ(g_SkipMode.mode, c.after.mode);
      EXPECT_EQ(g_SkipMode.auto_advance, c.after.auto_advance);
      EXPECT_EQ(box_->Button(ButtonFrameWindow::kSkip)->blit.level, c.skip_level);
      EXPECT_EQ(box_->Button(ButtonFrameWindow::kAuto)->blit.level, c.auto_level);
      EXPECT_EQ(save, g_ScenePlayMode == 0);
      EXPECT_TRUE(variables);
      EXPECT_FALSE(host::IsMenuCommandEnabled(g_Menu, 40010));
      EXPECT_FALSE(host::IsMenuCommandEnabled(g_Menu, 40013));
    }
  }
}

// A chosen label that is not there is a script error with the line of the first command of the choice; the
// debug window's jump goes where it says instead.
TEST_F(ChoiceTest, TheChosenLabelOrTheDebugJump) {
  GameCommand* const sel = First(".sel L1 あ\n.sel NOWHERE い\n\n.lab L1\n\n.lab THERE\n", CommandType::SEL);
  ScriptInput(driver, [](int frame) { return frame == 2 ? ClickAt(INPUT_LBUTTON, {400, 200}) : FrameInput{}; });
  try {
    sel->Execute();
    ADD_FAILURE() << "no error";
  } catch (const TextScript::ScriptError2& error) {
    EXPECT_STREQ(error.text, "ラベルが見つかりません。[NOWHERE]");
    EXPECT_EQ(error.line, sel->Line());
    EXPECT_NE(sel->NextCommand()->Line(), sel->Line());
  }
  g_DebugMode = 1;
  script_->RequestDebugJump("THERE");
  ScriptInput(driver, [](int frame) { return frame == 2 ? ClickAt(INPUT_LBUTTON, {400, 200}) : FrameInput{}; });
  EXPECT_EQ(sel->Execute(), Label("THERE"));
  EXPECT_EQ(script_->DebugJumpRequest(), 0);
}

class RouteChoiceTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    WritePicture("turnbg", 800, 600, 0x102030);
    WritePicture("select/selbg", 800, 600, 0x203040);
    uint32_t colour = 0x010101;
    for (const char* name : {"A", "B", "C", "D", "AB", "CD"})
      for (const char* state : {"_0", "_1"}) {
        WritePicture(std::string("select/SEL_") + name + state, 170, 300, colour);
        pictures_[std::string(name) + state] = colour;
        colour += 0x010101;
      }
  }

  // The buttons on the screen, left to right, named by their pictures' names ("A_0", "CD_1", ...), with
  // their places.
  std::vector<std::pair<std::string, int>> Buttons() const {
    std::vector<std::pair<std::string, int>> buttons;
    for (Node* child = g_Screen->FirstChild(); child != nullptr; child = child->NextSibling()) {
      auto* const sprite = dynamic_cast<Sprite*>(child);
      if (sprite == nullptr || sprite->GetImage() == nullptr || sprite->position.y != 197) continue;
      const uint32_t colour = Get32(*sprite->GetImage(), 0, 0) & 0xFFFFFF;
      for (const auto& [name, c] : pictures_)
        if (c == colour) buttons.emplace_back(name, static_cast<int>(sprite->position.x));
    }
    return buttons;
  }

  std::map<std::string, uint32_t> pictures_;
};

// The flags of A or B join their buttons, those of C or D theirs; the button clicked gives its result to
// the jump table.
TEST_F(RouteChoiceTest, TheButtonSetAndTheResult) {
  using ButtonList = std::vector<std::pair<std::string, int>>;
  struct Case {
    std::vector<const char*> flags;
    ButtonList buttons;
    POINT click;
    const char* target;
  } const cases[] = {
      {{}, {{"A_0", 36}, {"B_0", 222}, {"C_0", 408}, {"D_0", 594}}, {36, 197}, "R1"},
      {{}, {{"A_0", 36}, {"B_0", 222}, {"C_0", 408}, {"D_0", 594}}, {763, 496}, "R4"},
      {{"A010"}, {{"AB_0", 36}, {"C_0", 408}, {"D_0", 594}}, {300, 300}, "R5"},
      {{"B010"}, {{"AB_0", 36}, {"C_0", 408}, {"D_0", 594}}, {500, 300}, "R3"},
      {{"C010"}, {{"A_0", 36}, {"B_0", 222}, {"CD_0", 408}}, {700, 300}, "R6"},
      {{"A010", "B010", "C010", "D010"}, {{"AB_0", 36}, {"CD_0", 408}}, {420, 300}, "R6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    g_Variables.Clear();
    for (const char* flag : c.flags) g_Variables.SetInt(flag, 1);
    GameCommand* const ssl = First(".ssl 0\n\n.lab R1\n\n.lab R2\n\n.lab R3\n\n.lab R4\n\n.lab R5\n\n.lab R6\n",
                                   CommandType::SSL);
    ButtonList shown;
    int choosing_from = 0;
    ScriptInput(
        driver,
        [&](int frame) {
          if (choosing_from == 0 && !Buttons().empty()) choosing_from = frame;
          if (choosing_from == 0) return FrameInput{};
          if (frame == choosing_from) shown = Buttons();
          return frame == choosing_from + 2 ? ClickAt(INPUT_LBUTTON, c.click) : PointAt({10, 10});
        });
    EXPECT_EQ(ssl->Execute(), Label(c.target));
    EXPECT_EQ(shown, c.buttons);
    EXPECT_EQ(g_Screen->LastChild(), g_LayerRoot) << "the screen's sprites are gone";
  }
}

// The button under the pointer shows its second picture, the one it left its first again.
TEST_F(RouteChoiceTest, TheButtonUnderThePointerShowsItsSecondPicture) {
  GameCommand* const ssl = First(".ssl 0\n\n.lab R2\n", CommandType::SSL);
  std::vector<std::vector<std::pair<std::string, int>>> shown;
  int choosing_from = 0;
  ScriptInput(driver, [&](int frame) {
    if (choosing_from == 0 && !Buttons().empty()) choosing_from = frame;
    if (choosing_from == 0) return FrameInput{};
    const int step = frame - choosing_from;
    if (step >= 1 && step <= 3) shown.push_back(Buttons());
    if (step == 0) return PointAt({100, 300});
    if (step == 1) return PointAt({300, 300});
    if (step == 2) return PointAt({10, 10});
    return step == 3 ? ClickAt(INPUT_LBUTTON, {300, 300}) : FrameInput{};
  });
  EXPECT_EQ(ssl->Execute(), Label("R2"));
  using ButtonList = std::vector<std::pair<std::string, int>>;
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], (ButtonList{{"A_1", 36}, {"B_0", 222}, {"C_0", 408}, {"D_0", 594}}));
  EXPECT_EQ(shown[1], (ButtonList{{"A_0", 36}, {"B_1", 222}, {"C_0", 408}, {"D_0", 594}}));
  EXPECT_EQ(shown[2], (ButtonList{{"A_0", 36}, {"B_0", 222}, {"C_0", 408}, {"D_0", 594}}));
}

// The turn banner fades in over 18 frames with its label, stays two seconds, fades out over 18 frames and
// is followed by half a second; the label is "ターン" and the turn + 1 (from 1 while "TURN" is undefined), 16
// pixels a byte, centred at y 284. Afterwards the box is hidden and the background black and shown.
TEST_F(RouteChoiceTest, TheTurnBanner) {
  struct Case {
    int turn;  // -1: undefined
    int width;
    int x;
  } const cases[] = {{-1, 128, 336}, {4, 128, 336}, {99, 144, 328}};
  for (const Case& c : cases) {
    g_Variables.Clear();
    if (c.turn >= 0) g_Variables.SetInt("TURN", c.turn);
    g_BackgroundSprite->GetImage()->FillRect(nullptr, 0xFFFFFF, 255);
    box_->Show();
    g_TextShown = 1;
    GameCommand* const ssl = First(".ssl 0\n\n.lab R1\n", CommandType::SSL);
    std::vector<int> levels;  // of the banner, frame by frame while it shows
    int label_width = 0, label_x = 0, label_y = 0;
    int label_apart = 0;  // frames in which the label's level was not the banner's
    uint32_t banner_flags = 0;
    ScriptInput(driver, [&](int) {
      Sprite* banner = nullptr;
      MessageWindow* label = nullptr;
      for (Node* child = g_Screen->FirstChild(); child != nullptr; child = child->NextSibling()) {
        if (auto* window = dynamic_cast<MessageWindow*>(child)) label = window;
        else if (auto* sprite = dynamic_cast<Sprite*>(child); sprite != nullptr && sprite->position.y == 0) banner = sprite;
      }
      if (banner != nullptr && label != nullptr) {
        levels.push_back(banner->blit.level);
        banner_flags = banner->blit.flags;
        label_width = label->GetWidth();
        label_x = static_cast<int>(label->position.x);
        label_y = static_cast<int>(label->position.y);
        if (label->blit.level != banner->blit.level) ++label_apart;
      }
      return Buttons().empty() ? FrameInput{} : ClickAt(INPUT_LBUTTON, {100, 300});
    });
    EXPECT_EQ(ssl->Execute(), Label("R1"));
    EXPECT_EQ(label_width, c.width) << c.turn;
    EXPECT_EQ(label_x, c.x) << c.turn;
    EXPECT_EQ(label_y, 284);
    EXPECT_EQ(banner_flags, BLIT_SRCTRANS | BLEND_ALPHA);
    EXPECT_EQ(label_apart, 0);
    std::vector<int> expected;
    for (int level = 0; level <= 255; level += 15) expected.push_back(level);
    expected.insert(expected.end(), 200, 255);  // two seconds
    for (int level = 255; level >= 0; level -= 15) expected.push_back(level);
    expected.insert(expected.end(), 50, 0);  // half a second
    EXPECT_EQ(levels.size(), expected.size());
    EXPECT_EQ(levels, expected) << c.turn;
    EXPECT_FALSE(box_->IsVisible());
    EXPECT_EQ(g_TextShown, 0);
    EXPECT_TRUE(g_BackgroundSprite->IsVisible());
    EXPECT_EQ(Get32(*g_BackgroundSprite->GetImage(), 400, 300), 0x00000000u) << "black";
    EXPECT_NE(g_Transition & TRANSITION_FADED, 0);
  }
}

// A click cuts the banner's two seconds short; a menu request during the banner or the choice screen takes
// every sprite and picture away before it goes on; a missing picture is an error.
TEST_F(RouteChoiceTest, ShortCutsRequestsAndMissingPictures) {
  GameCommand* const ssl = First(".ssl 0\n\n.lab R1\n", CommandType::SSL);
  int frames_to_choice = 0;
  ScriptInput(driver, [&](int frame) {
    if (!Buttons().empty()) {
      if (frames_to_choice == 0) frames_to_choice = frame;
      return ClickAt(INPUT_LBUTTON, {100, 300});
    }
    return frame == 200 ? ClickAt(INPUT_LBUTTON) : FrameInput{};
  });
  ssl->Execute();
  EXPECT_LT(frames_to_choice, 128 + 18 + 18 + 50 + 200);

  for (const int at : {200, 500}) {  // during the banner, during the choice screen
    ScriptInput(driver, [](int) { return FrameInput{}; }, [at](int frame) {
      if (frame == at) g_MenuRequest = MENUREQ_LOAD;
    });
    EXPECT_THROW(ssl->Execute(), ScriptException) << at;
    EXPECT_EQ(g_Screen->LastChild(), g_LayerRoot) << at;
  }

  std::filesystem::remove(data_.File("select/SEL_B_1.bmp"));
  ScriptInput(driver, [](int) { return FrameInput{}; });
  try {
    ssl->Execute();
    ADD_FAILURE() << "no error";
  } catch (const ExceptionHandle& error) {
    EXPECT_NE(std::strstr(error.message, "file not found"), nullptr) << error.message;
  }
  EXPECT_EQ(g_Screen->LastChild(), g_LayerRoot);
}

}  // namespace
