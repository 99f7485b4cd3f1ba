#include "script/scr_gui/text_line.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sjis.h"
#include "game/frame_requests.h"
#include "game/game_settings.h"
#include "script/scr_gui/back_log.h"
#include "script/scr_gui/game_command.h"
#include "script/scr_gui/game_script.h"
#include "script/scr_gui/message_speed.h"
#include "script/scr_gui/presentation.h"
#include "script/scr_gui/run_state.h"
#include "script/scr_gui/system_data.h"
#include "script/script_exception.h"
#include "platform/streaming.h"
#include "script/scr_gui/sound_commands.h"
#include "tests/game/presentation_fixture.h"
#include "tests/game/sound_fixture.h"
#include "tests/platform/pulled_sound.h"

namespace {

template <class Base>
class TextLineOn : public PresentationTestOn<Base> {
 protected:
  void SetUp() override {
    PresentationTestOn<Base>::SetUp();
    g_BackLog.clear();
    g_RunState = 0;
    g_MessageSpeed = 100;
    g_AutoWait = 600;
    SetHeroName(g_SystemData.family_name, "山田");
    SetHeroName(g_SystemData.given_name, "太郎");
  }
  void TearDown() override {
    g_BackLog.clear();
    g_RunState = 0;
    PresentationTestOn<Base>::TearDown();
  }

  // The script's first text line.
  GameCommand* Line(const std::string& text) {
    script_ = std::make_unique<GameScript>();
    script_->Compile(text.c_str(), "test.txt");
    for (ScriptCommand* c = script_->FirstCommand(); c != nullptr; c = c->NextCommand())
      if (c->Type() == CommandType::MESSAGE) return static_cast<GameCommand*>(c);
    ADD_FAILURE() << "no text line";
    return nullptr;
  }

  // What a window like the box's shows after printing the text at once from the top, in the face.
  std::vector<uint32_t> Shown(const char* text, const char* face, uint32_t colour = 0xFFFFFF) {
    MessageWindow* const reference = this->AddWindow(736, 140);
    reference->SetFont(32, 3, face);
    reference->SetStyle(reference->GetStyle() | TEXT_ANTIALIAS);
    reference->Print(nullptr, colour, 0, text, nullptr, 0);
    std::vector<uint32_t> pixels = this->Pixels(reference->CanvasImage());
    reference->Destroy();
    return pixels;
  }

  std::vector<uint32_t> InTheBox() { return this->Pixels(this->window_->CanvasImage()); }

  std::unique_ptr<GameScript> script_;
};

using TextLineTest = TextLineOn<FrameFixture>;

// A speaker's name in brackets begins on the box's top line, other text on the second; either way the box
// is opened, the line replaces what it showed, the names replace "#1" and "#2" in the window and in the
// backlog, and a "#" before anything else stays as it is.
TEST_F(TextLineTest, WhereTheLineBeginsAndWhatItSays) {
  struct Case {
    const char* script;
    const char* shown;  // printed from the top
  } const cases[] = {
      {"【湊】\n「#2か」\n", "【湊】\n「太郎か」"},
      {"　#1さん\n", "\n　山田さん"},
      {"　#3と##1と#\n", "\n　#3と#山田と#"},
      {"「【」\n", "\n「【」"},
  };
  for (const Case& c : cases) {
    window_->Print(nullptr, 0xFFFFFF, 0, "前の行", nullptr, 0);
    GameCommand* const line = Line(c.script);
    EXPECT_EQ(line->Execute(), line->NextCommand());
    EXPECT_TRUE(box_->IsVisible()) << c.script;
    EXPECT_TRUE(window_->IsVisible()) << c.script;
    EXPECT_EQ(InTheBox(), Shown(c.shown, g_Settings.font_name)) << c.script;
    ASSERT_FALSE(g_BackLog.empty());
    const std::string expanded = std::string(c.shown).substr(c.shown[0] == '\n' ? 1 : 0);
    EXPECT_EQ(g_BackLog.back().text, expanded) << c.script;
    EXPECT_EQ(g_TextShown, 1);
    g_TextShown = 0;
  }
}

// The line takes the window's text colour as it stands, the auto wait for the page break, and anti-aliased
// glyphs.
TEST_F(TextLineTest, ColourAutoWaitAndStyle) {
  window_->SetTextColour(0x0080FF);  // 0x00BBGGRR: orange
  g_AutoWait = 1000;
  window_->SetStyle(TEXT_BOLD);
  GameCommand* const line = Line("【あ】\n");
  line->Execute();
  EXPECT_EQ(window_->GetTextColour(), 0x0080FFu);
  EXPECT_EQ(window_->autoWait, 1000);
  EXPECT_EQ(window_->GetStyle(), TEXT_BOLD | TEXT_ANTIALIAS);
  MessageWindow* const reference = AddWindow(736, 140);
  reference->SetFont(32, 3, g_Settings.font_name);
  reference->SetStyle(TEXT_BOLD | TEXT_ANTIALIAS);
  reference->Print(nullptr, 0xFF8000, 0, "【あ】", nullptr, 0);
  EXPECT_EQ(InTheBox(), Pixels(reference->CanvasImage()));
  reference->Destroy();
}

// Character by character the line waits the box's speed factor × the message speed / 100 after each
// character, checking for a font change each time; while skipping it is printed at once whatever the speed.
TEST_F(TextLineTest, MessageSpeedAndSkipping) {
  struct Case {
    int32_t speed;
    int32_t skip;
    int32_t delay;
    int frames;  // the line's own frame, then those of the waits (10 ms each) of "\n" and three characters
  } const cases[] = {
      {0, kSkipOff, 0, 1},      {50, kSkipOff, 5, 5},          {100, kSkipOff, 10, 5},
      {200, kSkipOff, 20, 9},   {400, kSkipOff, 40, 17},       {400, kSkipButton, 0, 1},
      {400, kSkipHeldShift, 0, 1},
  };
  for (const Case& c : cases) {
    g_MessageSpeed = c.speed;
    g_SkipMode.mode = c.skip;
    GameCommand* const line = Line("あいう\n");
    driver.frames = 0;
    line->Execute();
    EXPECT_EQ(driver.frames, c.frames) << c.speed << " " << c.skip;
    if (c.skip == kSkipOff) {
      EXPECT_EQ(window_->charDelay, c.delay) << c.speed;
      EXPECT_EQ(window_->charCallback, &CheckAbort);
      EXPECT_EQ(window_->callbackWord, 0);
      EXPECT_EQ(window_->waitSwitch, 1);
    }
    EXPECT_EQ(InTheBox(), Shown("\nあいう", g_Settings.font_name)) << c.speed << " " << c.skip;
  }
}

// A font change in the settings while the line prints clears the box and prints the whole line again in the
// new face, at the same size; the backlog holds the line once and the change is taken. A change made before
// the line is taken at its start.
TEST_F(TextLineTest, AFontChangeStartsTheLineOverInTheNewFace) {
  for (const int at_frame : {0, 3, 6}) {
    g_BackLog.clear();
    SjisCopy(g_Settings.font_name, sizeof g_Settings.font_name, "ＭＳ 明朝");
    window_->SetFont(32, 3, g_Settings.font_name);
    driver.frames = 0;
    driver.player = [at_frame](int frame, InputState&) {
      if (frame != at_frame) return;
      SjisCopy(g_Settings.font_name, sizeof g_Settings.font_name, "ＭＳ ゴシック");
      g_RunState |= RUNSTATE_FONT;
    };
    if (at_frame == 0) driver.player(0, g_Input);
    GameCommand* const line = Line("永い永い話\n");
    line->Execute();
    driver.player = nullptr;
    EXPECT_EQ(g_RunState & RUNSTATE_FONT, 0) << at_frame;
    SIZE size;
    window_->GetFontSize(&size);
    EXPECT_EQ(size.cx, 32);
    EXPECT_EQ(size.cy, 35);
    EXPECT_EQ(InTheBox(), Shown("\n永い永い話", "ＭＳ ゴシック")) << at_frame;
    EXPECT_NE(InTheBox(), Shown("\n永い永い話", "ＭＳ 明朝")) << "the faces differ";
    EXPECT_EQ(g_BackLog.size(), 1u) << at_frame;
  }
}

// A menu request while the line prints ends it: what was printed stays, the line counts as shown, and the
// request goes on to the interpreter.
TEST_F(TextLineTest, AMenuRequestEndsTheLine) {
  driver.player = [](int frame, InputState&) {
    if (frame == 3) g_MenuRequest = MENUREQ_TITLE;
  };
  GameCommand* const line = Line("あいうえお\n");
  try {
    line->Execute();
    ADD_FAILURE() << "no request";
  } catch (const ScriptException& e) {
    EXPECT_EQ(e.code, SCRIPTEXC_TITLE);
  }
  EXPECT_EQ(g_TextShown, 1);
  POINT cursor;
  window_->GetCursor(&cursor);
  EXPECT_EQ(cursor.y, 35);
  EXPECT_GT(cursor.x, 0);
  EXPECT_LT(cursor.x, 5 * 32);
  EXPECT_EQ(g_BackLog.size(), 1u);
}

// The backlog keeps the last 60 lines.
TEST_F(TextLineTest, TheBacklogKeepsSixtyLines) {
  g_SkipMode.mode = kSkipButton;
  std::string text;
  for (int i = 1; i <= 61; ++i) text += "行" + std::to_string(i) + "\n\n";
  script_ = std::make_unique<GameScript>();
  script_->Compile(text.c_str(), "test.txt");
  for (ScriptCommand* c = script_->FirstCommand(); c != nullptr; c = c->NextCommand())
    if (c->Type() == CommandType::MESSAGE) c->Execute();
  ASSERT_EQ(g_BackLog.size(), 60u);
  EXPECT_EQ(g_BackLog.front().text, "行2");
  EXPECT_EQ(g_BackLog.back().text, "行61");
}

// Names that make the line longer than the buffer's 1023 bytes cut it there, on a character boundary.
TEST_F(TextLineTest, ALongExpansionIsCutOnACharacterBoundary) {
  SetHeroName(g_SystemData.family_name, std::string(62, 'x').append("あ").c_str());  // 63 bytes, cut to 62
  g_SkipMode.mode = kSkipButton;
  std::string line = "あ";
  for (int i = 0; i < 20; ++i) line += "#1";  // 2 + 20 × 62 bytes
  line += "い\n";
  Line(line)->Execute();
  ASSERT_EQ(g_BackLog.size(), 1u);
  const std::string& kept = g_BackLog.back().text;
  EXPECT_EQ(kept.size(), 1023u);
  EXPECT_EQ(kept.compare(0, 2, "あ"), 0);
  EXPECT_EQ(kept.find_first_not_of('x', 2), std::string::npos);

  g_BackLog.clear();
  std::string wide;
  for (int i = 0; i < 31; ++i) wide += "あ";
  SetHeroName(g_SystemData.family_name, wide.c_str());  // every character at an even place
  Line(line)->Execute();
  const std::string& cut = g_BackLog.back().text;
  EXPECT_EQ(cut.size(), 1022u) << "the double-byte character that would cross the limit is left out";
  EXPECT_EQ(SjisFitLength(cut.c_str(), cut.size(), cut.size()), cut.size());
}

// Voices on a pulled sound device, from a sound folder.
class TextLineVoiceTest : public TextLineOn<PulledSoundOn<FrameFixture>> {
 protected:
  void SetUp() override {
    TextLineOn<PulledSoundOn<FrameFixture>>::SetUp();
    sounds_.WriteSound("voice/V01", 1200);
    sounds_.WriteSound("voice/A", 1300);
    sounds_.WriteSound("voice/B", 1400);
    g_MessageSpeed = 0;
  }

  SoundFolder sounds_;
};

// A voice written right before or right after the line starts with it, both when both are there, the second
// replacing the first; "00" stops the voice. The backlog keeps the voice before the line, or else the one
// after it, unless the one before is "00". The interpreter reaching those voices afterwards starts nothing.
TEST_F(TextLineVoiceTest, TheVoicesNextToTheLine) {
  struct Case {
    const char* script;
    const char* playing;
    int started;  // streams started by the line
    const char* voice;  // in the backlog
  } const cases[] = {
      {"@A\nあ\n@B\n\n", "voice/B", 2, "A"},
      {".voi 00\nあ\n@B\n\n", "voice/B", 1, ""},
      {"@A\nあ\n\n", "voice/A", 1, "A"},
      {"あ\n@B\n\n", "voice/B", 1, "B"},
      {"あ\n.voi 00\n\n", "", 0, ""},
      {"あ\n\n@B\n", "voice/V01", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    PlayBgmOrVoice(3, "V01", 0);
    const int32_t before = StreamGetId(3);
    ASSERT_GE(before, 0);
    g_BackLog.clear();
    GameCommand* const line = Line(c.script);
    line->Execute();
    EXPECT_EQ(line->Type(), CommandType::MESSAGE);
    EXPECT_EQ(sounds_.Playing(3), c.playing);
    if (c.started > 0) {
      EXPECT_EQ(StreamGetId(3), before + c.started);
    }
    ASSERT_EQ(g_BackLog.size(), 1u);
    EXPECT_EQ(g_BackLog.back().voice, c.voice);

    const int32_t after = StreamGetId(3);
    for (ListNode* node : {line->Prev(), line->Next()}) {
      auto* const voice = static_cast<ScriptCommand*>(node);
      if (voice != nullptr && voice->Type() == CommandType::VOI) voice->Execute();
    }
    EXPECT_EQ(StreamGetId(3), after) << "the voices are the line's";
    StreamStop(3);
  }
}

}  // namespace
