#include "script/scr_gui/message_boxes.h"
#include "script/scr_gui/timed_message.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/exception_handle.h"
#include "core/sjis.h"
#include "game/frame_requests.h"
#include "game/game_settings.h"
#include "game/message_window.h"
#include "host/clock.h"
#include "host/scan_code.h"
#include "script/scr_gui/run_state.h"
#include "script/script_exception.h"
#include "tests/game/presentation_fixture.h"
#include "tests/graphics/image_pixels.h"

namespace {

const std::string kBlock = "■";  // a full cell of ink, two bytes

std::string Blocks(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += kBlock;
  return text;
}

// Which box a case shows.
enum class Box { kYesNo, kTimed };

class MessageBoxes : public PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    g_RunState = 0;
    children_ = ScreenChildren();
  }
  void TearDown() override {
    g_RunState = 0;
    PresentationTest::TearDown();
  }

  int ScreenChildren() const {
    int count = 0;
    screen_->ForEachChild([&count](Node*) { ++count; });
    return count;
  }
  // The box's window while it is shown: the last of the Screen's children.
  MessageWindow* BoxWindow() const {
    return ScreenChildren() == children_ + 2 ? dynamic_cast<MessageWindow*>(screen_->LastChild()) : nullptr;
  }

  // Pixels of the window's image inside the rectangle that are not fully transparent.
  static std::vector<std::pair<POINT, uint32_t>> Ink(MessageWindow& window, const RECT& within) {
    std::vector<std::pair<POINT, uint32_t>> ink;
    for (int y = within.top; y < within.bottom; ++y)
      for (int x = within.left; x < within.right; ++x) {
        const uint32_t pixel = Get32(window.CanvasImage(), x, y);
        if ((pixel >> 24) != 0xFF) ink.push_back({POINT{x, y}, pixel & 0xFFFFFF});
      }
    return ink;
  }
  // The columns of the first line that hold ink: {first, last}, or {-1, -1}.
  static std::pair<int, int> InkColumns(MessageWindow& window) {
    int first = -1, last = -1;
    for (const auto& [point, colour] : Ink(window, RECT{0, 0, window.GetWidth(), 32})) {
      if (first < 0 || point.x < first) first = point.x;
      if (point.x > last) last = point.x;
    }
    return {first, last};
  }
  // 'R' when the word's place holds red ink and no white, 'W' for white and no red, else '?'.
  static char WordColour(MessageWindow& window, int item) {
    const RECT place = item == 0 ? RECT{264, 42, 328, 74} : RECT{360, 42, 456, 74};
    int red = 0, white = 0;
    for (const auto& [point, colour] : Ink(window, place)) {
      red += colour == 0xFF0000;
      white += colour == 0xFFFFFF;
    }
    return red > 0 && white == 0 ? 'R' : white > 0 && red == 0 ? 'W' : '?';
  }

  // Shows the box with the text; the yes/no box's answer, or -1.
  static int Show(Box box, const std::string& text, uint32_t milliseconds = 100) {
    if (box == Box::kYesNo) return YesNoBox(text.c_str());
    ShowTimedMessage(text.c_str(), milliseconds);
    return -1;
  }

  int children_ = 0;
};

TEST_F(MessageBoxes, TheTextIsCentredOnTheFirstLineAndCutToTheWindowOnACharacterBoundary) {
  struct Case {
    Box box;
    std::string text;
    int from, to;  // the columns its cells cover
  } const cases[] = {
      {Box::kYesNo, Blocks(10), 200, 520},  // 20 bytes
      {Box::kTimed, Blocks(10), 200, 520},
      {Box::kTimed, "AB" + Blocks(2), 312, 408},
      {Box::kTimed, Blocks(25), 8, 712},        // 50 bytes: 44 of them fit
      {Box::kTimed, "A" + Blocks(25), 0, 720},  // 45 bytes fit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    std::pair<int, int> columns{-2, -2};
    driver.frames = 0;
    driver.player = [&](int frame, InputState& input) {
      if (frame != 2) return;
      columns = InkColumns(*BoxWindow());
      input.mouse_x = 320;  // on "はい"
      input.mouse_y = 210;
      input.pressed |= INPUT_LBUTTON;
    };
    Show(c.box, c.text);
    EXPECT_GE(columns.first, c.from);
    EXPECT_LT(columns.first, c.from + 8);
    EXPECT_GT(columns.second, c.to - 8);
    EXPECT_LT(columns.second, c.to + 2) << "a shadow pixel at the most";
  }
}

TEST_F(MessageBoxes, TheWordUnderThePointerIsRedAndALeftClickOnAWordAnswersIt) {
  struct Step {
    int frame;
    int x, y;
    uint32_t pressed;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;  // the pointer from that frame on, and what is pressed in it
    int seen_at;              // the frame whose colours are checked, after it was drawn
    const char* colours;      // of "はい" and "いいえ"
    int answer;
  } const cases[] = {
      {"いいえ", {{2, 450, 210, 0}, {4, 450, 210, INPUT_LBUTTON}}, 3, "WR", 0},
      {"はい", {{2, 320, 210, 0}, {4, 320, 210, INPUT_LBUTTON}}, 3, "RW", 1},
      {"nothing pointed at", {{2, 380, 210, 0}, {5, 450, 210, INPUT_LBUTTON}}, 3, "WW", 0},
      {"from one to the other", {{2, 320, 210, 0}, {4, 450, 210, 0}, {6, 450, 210, INPUT_LBUTTON}}, 5, "WR", 0},
      {"and back", {{2, 450, 210, 0}, {4, 320, 210, 0}, {6, 320, 210, INPUT_LBUTTON}}, 5, "RW", 1},
      {"off again", {{2, 450, 210, 0}, {4, 600, 210, 0}, {6, 320, 210, INPUT_LBUTTON}}, 5, "WW", 1},
      // Right and bottom edges are not the word's; a click elsewhere, or not with the left button, is
      // nothing.
      {"edges",
       {{2, 368, 210, INPUT_LBUTTON}, {3, 320, 230, INPUT_LBUTTON}, {4, 304, 190, 0}, {6, 304, 190, INPUT_LBUTTON}},
       3, "WW", 1},
      {"other buttons", {{2, 450, 210, INPUT_RBUTTON}, {3, 450, 210, INPUT_ENTER}, {4, 450, 210, INPUT_LBUTTON}}, 3,
       "WR", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string colours;
    int last_frame = 0;
    driver.player = [&](int frame, InputState& input) {
      last_frame = frame;
      if (frame == c.seen_at + 1) {
        MessageWindow& window = *BoxWindow();
        colours = {WordColour(window, 0), WordColour(window, 1)};
      }
      for (const Step& step : c.steps) {
        if (frame < step.frame) continue;
        input.mouse_x = step.x;
        input.mouse_y = step.y;
        if (frame == step.frame) input.pressed |= step.pressed;
      }
    };
    driver.frames = 0;
    EXPECT_EQ(YesNoBox("？"), c.answer);
    EXPECT_EQ(colours, c.colours);
    EXPECT_EQ(last_frame, c.steps.back().frame) << "answered at the click";
    EXPECT_EQ(ScreenChildren(), children_);
  }
}

TEST_F(MessageBoxes, TheTimedMessageWaitsForWhatIsHeldToBeLetGoThenForTheFullTime) {
  struct Case {
    const char* what;
    uint32_t held;      // down from the start
    int let_go;         // the first frame without it
    int click;          // a frame with a click after that, or 0
    uint32_t lifetime;  // in ms
  } const cases[] = {
      {"nothing held", 0, 0, 0, 10 + 2000},
      {"the button that asked for it", INPUT_LBUTTON, 31, 0, 310 + 2000},
      {"a key", INPUT_ENTER, 11, 0, 110 + 2000},
      {"a click once let go", INPUT_LBUTTON, 31, 101, 1010},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool shown_while_held = c.held == 0;
    driver.frames = 0;
    driver.player = [&](int frame, InputState& input) {
      if (frame < c.let_go) {
        input.down |= c.held;
        input.pressed |= c.held;  // pressing it again does not end the wait
        shown_while_held = BoxWindow() != nullptr;
      }
      if (frame == c.click) input.pressed |= INPUT_LBUTTON;
    };
    const uint32_t start = host::TimeGetTime();
    ShowTimedMessage("セーブしました", 2000);
    EXPECT_EQ(host::TimeGetTime() - start, c.lifetime);
    EXPECT_TRUE(shown_while_held);
    EXPECT_EQ(ScreenChildren(), children_);
  }
}

TEST_F(MessageBoxes, AFontChangeIsTakenByTheBoxAndLeftForTheMessageBoxOnceItIsGone) {
  for (const Box box : {Box::kYesNo, Box::kTimed}) {
    SCOPED_TRACE(box == Box::kYesNo ? "yes/no" : "timed");
    g_RunState = 0;
    std::string seen;
    driver.frames = 0;
    driver.player = [&](int frame, InputState& input) {
      input.mouse_x = 450;  // on "いいえ"
      input.mouse_y = 210;
      if (frame < 6) input.down |= INPUT_LBUTTON;  // the timed message's loop that takes it
      if (frame == 2) {
        SjisCopy(g_Settings.font_name, sizeof g_Settings.font_name, "ＭＳ ゴシック");
        g_RunState |= RUNSTATE_FONT;
      }
      if (frame == 4) {
        MessageWindow& window = *BoxWindow();
        seen = (g_RunState & RUNSTATE_FONT) != 0 ? "bit" : "taken";
        seen += InkColumns(window).first >= 0 ? ", printed" : ", blank";
        if (box == Box::kYesNo) seen += std::string(", ") + WordColour(window, 0) + WordColour(window, 1);
      }
      if (frame == 6) input.pressed |= INPUT_LBUTTON;
    };
    Show(box, "？");
    EXPECT_EQ(seen, box == Box::kYesNo ? "taken, printed, WR" : "taken, printed");
    EXPECT_NE(g_RunState & RUNSTATE_FONT, 0) << "for the message box";
  }
  g_RunState = 0;
  driver.frames = 0;
  driver.player = [](int frame, InputState& input) {
    input.mouse_x = 450;
    input.mouse_y = 210;
    if (frame == 3) input.pressed |= INPUT_LBUTTON;
  };
  YesNoBox("？");
  EXPECT_EQ(g_RunState, 0) << "without a change";
}

TEST_F(MessageBoxes, AMenuRequestOrTheEndOfTheProgramPassesOnceTheBoxIsGone) {
  struct Case {
    Box box;
    bool quit;  // F12, else a request back to the title
  } const cases[] = {
      {Box::kYesNo, false},
      {Box::kTimed, false},
      {Box::kYesNo, true},
      {Box::kTimed, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quit ? "quit" : "title");
    g_RunState = 0;
    driver.frames = 0;
    driver.player = [&](int frame, InputState&) {
      if (frame == 1) g_RunState |= RUNSTATE_FONT;
      if (frame != 3) return;
      if (c.quit) {
        Key(host::scan::kF12, true);
      } else {
        g_MenuRequest = MENUREQ_TITLE;
      }
    };
    std::optional<int32_t> code;
    std::string error;
    try {
      Show(c.box, "？", 2000);
    } catch (const ScriptException& exception) {
      code = exception.code;
    } catch (const ExceptionHandle& exception) {
      error = exception.message;
    }
    if (c.quit) {
      Key(host::scan::kF12, false);
      EXPECT_EQ(error, "Quit");
    } else {
      EXPECT_EQ(code, SCRIPTEXC_TITLE);
    }
    EXPECT_EQ(ScreenChildren(), children_);
    EXPECT_NE(g_RunState & RUNSTATE_FONT, 0);
  }
}

}  // namespace
