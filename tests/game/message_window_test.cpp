#include "game/message_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sjis.h"
#include "game/frame_requests.h"
#include "game/input_state.h"
#include "graphics/font.h"
#include "graphics/image32.h"
#include "graphics/text_state.h"
#include "script/script_exception.h"
#include "tests/game/window_fixture.h"

namespace {

int g_calls = 0;
intptr_t g_word = 0;
int g_throwAt = 0;  // the call that throws the abort, 0 for none

void CountCall(intptr_t word) {
  g_word = word;
  if (++g_calls == g_throwAt) throw ScriptException{SCRIPTEXC_ABORT};
}

// The font a window's SetFont (size, 0, face) makes for text output.
std::unique_ptr<host::Font> OwnFont(int size, const char* face) {
  host::LogFont fields;
  fields.height = size;
  fields.charSet = host::kShiftJisCharset;
  fields.outPrecision = 4;
  fields.quality = 2;
  fields.pitchAndFamily = 0x31;
  SjisCopy(fields.faceName, sizeof fields.faceName, face);
  return host::Font::Create(fields);
}

class MessageWindowTest : public WindowTest {
 protected:
  MessageWindowTest() {
    g_calls = 0;
    g_word = 0;
    g_throwAt = 0;
  }

  // The text as a state of the window's kind draws it into a transparent image of the window's size.
  std::vector<uint32_t> Reference(TextState state, const char* text) {
    ImageRef image(CreateImage(32));
    image->Create(window->GetWidth(), window->GetHeight());
    image->FillRect(nullptr, 0, 0);
    state.layout = RECT{0, 0, window->GetWidth(), window->GetHeight()};
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
      const bool wide = IsSjisLeadByte(*p);
      image->DrawChar(&state, wide ? *p << 8 | p[1] : *p);
      p += wide ? 2 : 1;
    }
    return Pixels(*image);
  }

  MessageWindow* window = AddWindow(96, 48);
};

// What a new window holds, and that it prints in the program's default font, white, bold with a black
// shadow, until SetFont gives it its own.
TEST_F(MessageWindowTest, StartsInTheDefaultFontAndStyle) {
  EXPECT_EQ(window->GetWidth(), 96);
  EXPECT_EQ(window->GetHeight(), 48);
  POINT cursor{-1, -1};
  window->GetCursor(&cursor);
  EXPECT_EQ(cursor.x, 0);
  EXPECT_EQ(cursor.y, 0);
  SIZE size;
  window->GetFontSize(&size);
  EXPECT_EQ(size.cx, 16);
  EXPECT_EQ(size.cy, 16);
  EXPECT_EQ(window->GetTextColour(), 0xFFFFFFu);
  EXPECT_EQ(window->GetShadowColour(), 0u);
  EXPECT_EQ(window->GetOutlineColour(), 0u);
  EXPECT_EQ(window->GetStyle(), TEXT_BOLD | TEXT_SHADOW);
  EXPECT_EQ(window->GetStateWord(), 0);
  EXPECT_EQ(window->blit.flags, BLIT_SRCTRANS);
  EXPECT_EQ(window->charCallback, nullptr);
  EXPECT_EQ(window->callbackWord, 0);
  EXPECT_EQ(window->charDelay, 0);
  EXPECT_EQ(window->waitSwitch, 0);
  EXPECT_EQ(window->autoWait, 0);
  EXPECT_EQ(Pixels(window->CanvasImage()), std::vector<uint32_t>(96 * 48, 0xFF000000u)) << "transparent black";

  window->Print(nullptr, 0xFFFFFF, 0, "あg", nullptr, 0);
  TextState expected;
  expected.font = g_DefaultFont;
  expected.style = TEXT_BOLD | TEXT_SHADOW;
  EXPECT_EQ(Pixels(window->CanvasImage()), Reference(expected, "あg"));
  window->GetCursor(&cursor);
  EXPECT_EQ(cursor.x, 24);

  window->Clear(0x123456);
  EXPECT_EQ(Pixels(window->CanvasImage()), std::vector<uint32_t>(96 * 48, 0xFF123456u)) << "colour kept, invisible";
}

// SetFont sets the advance and the line pitch; the cursor moves by them.
TEST_F(MessageWindowTest, FontSizeMovesTheCursor) {
  window->SetFont(24, 6, "ＭＳ 明朝");
  SIZE size;
  window->GetFontSize(&size);
  EXPECT_EQ(size.cx, 24);
  EXPECT_EQ(size.cy, 30);
  window->SetCursor(10, 3);
  window->NewLine();
  POINT cursor;
  window->GetCursor(&cursor);
  EXPECT_EQ(cursor.x, 0);
  EXPECT_EQ(cursor.y, 33);
  window->Print(nullptr, 0xFFFFFF, 0, "あa", nullptr, 0);
  window->GetCursor(&cursor);
  EXPECT_EQ(cursor.x, 36);
  EXPECT_EQ(cursor.y, 33);
}

// Style 0x8000 draws through the glyph font SetFont made (anti-aliased); without it, text output in the
// window's own font. A face of null is "ＭＳ ゴシック" for both fonts.
TEST_F(MessageWindowTest, AntiAliasingBitChoosesTheGlyphFont) {
  struct Case {
    int style;
    const char* face;
    const char* drawnFace;
  } const cases[] = {
      {0, "ＭＳ 明朝", "ＭＳ 明朝"},
      {TEXT_ANTIALIAS, "ＭＳ 明朝", "ＭＳ 明朝"},
      {TEXT_ANTIALIAS | TEXT_SHADOW, "ＭＳ 明朝", "ＭＳ 明朝"},
      {0, nullptr, "ＭＳ ゴシック"},
      {TEXT_ANTIALIAS, nullptr, "ＭＳ ゴシック"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << " face " << (c.face ? "given" : "null"));
    window->Clear(0);
    window->SetCursor(0, 0);
    window->SetFont(24, 0, c.face);
    window->SetStyle(c.style);
    window->Print(nullptr, 0xFFFFFF, 0, "永g", nullptr, 0);

    const std::unique_ptr<host::Font> own = OwnFont(24, c.drawnFace);
    Font* const glyphs = new Font;
    ASSERT_EQ(glyphs->SetFace(c.drawnFace, 24), 1);
    TextState expected;
    expected.font = own.get();
    expected.glyphFont = glyphs;
    expected.style = c.style;
    expected.charWidth = expected.lineHeight = 24;
    const std::vector<uint32_t> pixels = Pixels(window->CanvasImage());
    EXPECT_EQ(pixels, Reference(expected, "永g"));
    glyphs->Release();

    int partial = 0;  // neither fully covered nor untouched: blended glyph edges
    for (const uint32_t p : pixels) partial += (p >> 24) != 0 && (p >> 24) != 255;
    if (c.style & TEXT_ANTIALIAS)
      EXPECT_GT(partial, 0);
    else
      EXPECT_EQ(partial, 0);
  }
}

// The colour given to Print is 0x00RRGGBB; the window keeps and answers it as 0x00BBGGRR, the order of the
// colour records and of SetTextColour.
TEST_F(MessageWindowTest, ColoursOfPrintAndOfRecords) {
  window->SetStyle(0);
  window->Print(nullptr, 0x0000FF, 0, "W", nullptr, 0);
  EXPECT_EQ(window->GetTextColour(), 0xFF0000u);
  const std::vector<uint32_t> blue = Pixels(window->CanvasImage());
  EXPECT_NE(std::count(blue.begin(), blue.end(), 0x000000FFu), 0) << "opaque blue";
  EXPECT_EQ(std::count_if(blue.begin(), blue.end(), [](uint32_t p) { return p != 0xFF000000u && p != 0xFFu; }), 0);

  window->Clear(0);
  window->SetCursor(0, 0);
  window->ExecuteRecords(nullptr, Records({{CHARREC_COLOUR, 0x0000FF}, {CHARREC_CHAR, 'W'}}).get());
  EXPECT_EQ(window->GetTextColour(), 0x0000FFu);
  const std::vector<uint32_t> red = Pixels(window->CanvasImage());
  EXPECT_NE(std::count(red.begin(), red.end(), 0x00FF0000u), 0) << "opaque red";
}

// The style records set and clear their bit; other kinds change nothing.
TEST_F(MessageWindowTest, StyleRecords) {
  struct Case {
    int32_t kind;
    intptr_t value;
    int before;
    int after;
  } const cases[] = {
      {CHARREC_BOLD, 1, 0, TEXT_BOLD},
      {CHARREC_BOLD, 0, TEXT_BOLD | TEXT_SHADOW, TEXT_SHADOW},
      {CHARREC_SHADOW, -5, TEXT_ANTIALIAS, TEXT_ANTIALIAS | TEXT_SHADOW},
      {CHARREC_SHADOW, 0, TEXT_BOLD | TEXT_SHADOW, TEXT_BOLD},
      {CHARREC_OUTLINE, 1, 0, TEXT_OUTLINE},
      {CHARREC_OUTLINE, 0, TEXT_OUTLINE | TEXT_OUTLINEONLY, TEXT_OUTLINEONLY},
      {3, 1, TEXT_BOLD, TEXT_BOLD},
      {100, 0, TEXT_SHADOW, TEXT_SHADOW},
  };
  for (const Case& c : cases) {
    window->SetStyle(c.before);
    window->ExecuteRecords(nullptr, Records({{c.kind, c.value}}).get());
    EXPECT_EQ(window->GetStyle(), c.after) << "kind " << c.kind << " value " << c.value;
  }
}

// After each character, only with a delay and the wait switch on: the callback with its word, then a wait of
// the delay, cut short by a click or a held skip key, and skipped while a control key is held.
TEST_F(MessageWindowTest, WaitsAfterCharacters) {
  struct Case {
    const char* what;
    int delay;
    intptr_t waitRecord;  // -1: none
    intptr_t delayRecord;  // -1: none
    uint32_t pressed;     // every frame
    uint32_t down;        // before the printing and every frame
    int calls;
    int frames;
  } const cases[] = {
      {"no delay: no callback, no wait", 0, -1, -1, 0, 0, 0, 0},
      {"no delay, wait switch on", 0, 1, -1, 0, 0, 0, 0},
      {"30 ms after each of 3 characters", 30, -1, -1, 0, 0, 3, 9},
      {"wait switch off", 30, 0, -1, 0, 0, 0, 0},
      {"a delay record", 0, -1, 20, 0, 0, 3, 6},
      {"a click ends each wait", 1000, -1, -1, INPUT_LBUTTON, 0, 3, 3},
      {"Escape too", 1000, -1, -1, INPUT_CANCEL, 0, 3, 3},
      {"a held skip key too", 1000, -1, -1, 0, INPUT_RSHIFT, 3, 3},
      {"a pressed middle button does not", 30, -1, -1, INPUT_MBUTTON, 0, 3, 9},
      {"left control: full speed, callbacks all the same", 1000, -1, -1, 0, INPUT_LCTRL, 3, 0},
      {"right control", 1000, -1, -1, 0, INPUT_RCTRL, 3, 0},
  };
  for (const Case& c : cases) {
    g_calls = 0;
    driver.frames = 0;
    driver.player = [&c](int, InputState& input) {
      input.pressed = c.pressed;
      input.down = c.down;
    };
    g_Input.down = c.down;
    std::vector<std::pair<int32_t, intptr_t>> steps;
    if (c.waitRecord >= 0) steps.emplace_back(CHARREC_WAIT, c.waitRecord);
    if (c.delayRecord >= 0) steps.emplace_back(CHARREC_DELAY, c.delayRecord);
    auto records = std::make_unique<CharRecord[]>(steps.size() + 4);
    for (size_t i = 0; i < steps.size(); ++i) records[i].Set(steps[i].first, steps[i].second);
    for (size_t i = 0; i < 3; ++i) records[steps.size() + i].Set(CHARREC_CHAR, "abc"[i]);
    window->DrawRecords(nullptr, 0xFFFFFF, c.delay, records.get(), CountCall, 77);
    EXPECT_EQ(g_calls, c.calls) << c.what;
    EXPECT_EQ(driver.frames, c.frames) << c.what;
    if (c.calls > 0) {
      EXPECT_EQ(g_word, 77) << c.what;
    }
  }
}

// An exception from the callback (the abort) or from a frame (a menu request) leaves at once: the characters
// drawn so far stay, and Print frees its records.
TEST_F(MessageWindowTest, ExceptionsLeaveThePrintingAtOnce) {
  for (const int style : {0, TEXT_ANTIALIAS}) {
    window->Clear(0);
    window->SetCursor(0, 0);
    window->SetStyle(style);
    g_calls = 0;
    g_throwAt = 2;
    driver.player = nullptr;
    try {
      window->Print(nullptr, 0xFFFFFF, 10, "abcd", CountCall, 0);
      ADD_FAILURE() << "no abort";
    } catch (const ScriptException& e) {
      EXPECT_EQ(e.code, SCRIPTEXC_ABORT);
    }
    POINT cursor;
    window->GetCursor(&cursor);
    EXPECT_EQ(cursor.x, 16) << "two characters drawn";

    g_throwAt = 0;
    driver.frames = 0;
    driver.player = [](int frame, InputState&) {
      if (frame == 3) g_MenuRequest = MENUREQ_LOAD;  // the next frame throws it
    };
    try {
      window->Print(nullptr, 0xFFFFFF, 30, "efgh", CountCall, 0);
      ADD_FAILURE() << "no menu request";
    } catch (const ScriptException& e) {
      EXPECT_EQ(e.code, SCRIPTEXC_LOAD);
    }
    window->GetCursor(&cursor);
    EXPECT_EQ(cursor.x, 32) << "the second character waited when the request came";
  }
}

}  // namespace
