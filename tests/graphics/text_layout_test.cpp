/*
 * Lays out single characters in a small 16-bit image and compares what LayOutChar reports with
 * what it leaves behind. Each draw is seen from three sides: the events the callback logs, the
 * positions and colours the painter records, and the pen, pixels and dirty rectangle afterwards.
 * The callback receives no user value, so it reaches the fixture's Listener through a global
 * pointer that is set before each test and cleared after it. Tests that loop over cases share one
 * state, so they reset the pen and the logs they compare before each draw.
 */
#include "graphics/char_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/init_graphics.h"
#include "host/device_context.h"
#include "tests/graphics/image_pixels.h"
#include "tests/graphics/rect_compare.h"
#include "tests/graphics/text_fixture.h"

namespace {

struct Painted {
  int x, y;
  uint32_t colour;
  bool operator==(const Painted& o) const { return x == o.x && y == o.y && colour == o.colour; }
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Painted; failures then show positions and colours instead of raw bytes.
void PrintTo(const Painted& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << " #" << std::hex << p.colour << ")"; }

// Records every position of every pass, and the font the DC held for it.
class RecordingPainter : public CharPainter {
 public:
  // Draws no pixels, so any pixel or dirty rectangle a test sees changed was changed by the layout
  // code.
  void Paint(host::DeviceContext* dc, int x, int y, uint32_t colour) override {
    painted.push_back({x, y, colour});
    fonts.push_back(dc->SelectedFont());
  }
  std::vector<Painted> painted;
  std::vector<host::Font*> fonts;
};

struct Event {
  int event, character;
  bool operator==(const Event& o) const { return event == o.event && character == o.character; }
};
void PrintTo(const Event& e, std::ostream* os) { *os << "event " << e.event << " char " << e.character; }

// The callback's log and answers, reached through the state (the callback gets no user value).
struct Listener {
  std::vector<Event> events;
  int answerBefore = 0;
  int answerBelow = 0;
};
Listener* g_listener = nullptr;

// A nonzero answer before a character skips it; a nonzero answer when the pen is below the layout
// says that the callback made room itself. The other events ignore the answer, so they get 0.
int Listen(TextState*, Image*, int event, int character) {
  g_listener->events.push_back({event, character});
  if (event == TEXTEVENT_BEFORE) return g_listener->answerBefore;
  if (event == TEXTEVENT_BELOW) return g_listener->answerBelow;
  return 0;
}

// Three different colours, so that a recorded pass shows by its colour which part of the character
// it belongs to.
constexpr uint32_t kMain = 0xAAAAAA, kShadow = 0x555555, kOutline = 0x0000FF;

class TextLayout : public ::testing::Test {
 protected:
  // Init has to come before the assignments, since it resets the callback and the main colour. The
  // image is larger than the layout on all four sides, which lets the scroll test see whether
  // pixels outside the layout stay put.
  void SetUp() override {
    InitGraphics();
    g_listener = &listener;
    image = MakeImage(16, 120, 60);
    state.Init();
    state.layout = RECT{10, 5, 110, 53};  // 100 wide, three lines of 16
    state.mainColour = kMain;
    state.shadowColour = kShadow;
    state.outlineColour = kOutline;
    state.callback = Listen;
  }
  void TearDown() override { g_listener = nullptr; }

  // Gives 1 also for a newline or a skipped character; 0 is the answer for an image that has no
  // DC.
  int Draw(int character) { return LayOutChar(image.get(), &state, character, painter); }

  Listener listener;
  ImageRef image;
  TextState state;
  RecordingPainter painter;
};

TEST(TextStateInit, ClearsAllButColourAndSizes) {
  TextState state;
  // Values unlike the defaults, so the checks below cannot pass on what the constructor left.
  state.penX = 7;
  state.style = 3;
  state.notify = 1;
  state.callback = Listen;
  state.Init();
  EXPECT_EQ(state.penX, 0);
  EXPECT_EQ(state.style, 0);
  EXPECT_EQ(state.notify, 0);
  EXPECT_EQ(state.callback, nullptr);
  EXPECT_EQ(state.mainColour, 0xFFFFFFu);
  EXPECT_EQ(state.charWidth, 16);
  EXPECT_EQ(state.lineHeight, 16);
}

// Width 16 in a layout 100 wide, pen at 92: a byte needs 8 and fits; a double-byte character needs 16 and
// wraps first.
TEST_F(TextLayout, WrapsWhenTheCharacterDoesNotFit) {
  // Reaching the right edge exactly still fits: 92 + 8 = 100 stays on the line, 93 + 8 = 101
  // wraps. The painted position is the layout's corner plus the pen, so pen (92, 0) paints at
  // (102, 5), and after a wrap pen (0, 16) paints at (10, 21). Event 2 reports the wrap between
  // event 0, before the character, and event 1, after it.
  struct Case {
    const char* what;
    int character;
    int penX;
    std::vector<Event> events;
    Painted at;
    int penXAfter, penYAfter;
  } const cases[] = {
      {"a byte at 92 fits", 'A', 92, {{0, 'A'}, {1, 'A'}}, {102, 5, kMain}, 100, 0},
      {"a double-byte character at 92 wraps", 0x82A0, 92, {{0, 0x82A0}, {2, 0x82A0}, {1, 0x82A0}}, {10, 21, kMain}, 16, 16},
      {"a double-byte character at 84 fits", 0x82A0, 84, {{0, 0x82A0}, {1, 0x82A0}}, {94, 5, kMain}, 100, 0},
      {"a byte at 93 wraps", 'A', 93, {{0, 'A'}, {2, 'A'}, {1, 'A'}}, {10, 21, kMain}, 8, 16},
  };
  for (const Case& c : cases) {
    listener.events.clear();
    painter.painted.clear();
    state.penX = c.penX;
    state.penY = 0;
    EXPECT_EQ(Draw(c.character), 1);
    EXPECT_EQ(listener.events, c.events) << c.what;
    EXPECT_EQ(painter.painted, std::vector<Painted>{c.at}) << c.what;
    EXPECT_EQ(state.penX, c.penXAfter) << c.what;
    EXPECT_EQ(state.penY, c.penYAfter) << c.what;
  }
}

TEST_F(TextLayout, NewlineMovesThePenAndDrawsNothing) {
  state.penX = 40;
  EXPECT_EQ(Draw(10), 1);
  // A newline gets its own event 3 in place of event 1.
  EXPECT_EQ(listener.events, (std::vector<Event>{{0, 10}, {3, 10}}));
  EXPECT_TRUE(painter.painted.empty());
  EXPECT_EQ(state.penX, 0);
  EXPECT_EQ(state.penY, 16);
  // Also on this path, where nothing is painted, the image's DC must not stay locked.
  EXPECT_EQ(image->DcLockCount(), 0);
}

TEST_F(TextLayout, ASkippedCharacterLeavesThePen) {
  listener.answerBefore = 1;
  state.penX = 24;
  EXPECT_EQ(Draw(0x82A0), 1);
  // The answer ends the call right after event 0, before the pen, the dirty rectangle or a
  // possible wrap is touched.
  EXPECT_EQ(listener.events, (std::vector<Event>{{0, 0x82A0}}));
  EXPECT_TRUE(painter.painted.empty());
  EXPECT_EQ(state.penX, 24);
  EXPECT_TRUE(IsRectEmpty(image->DirtyRect()));
  EXPECT_EQ(image->DcLockCount(), 0);
}

// A newline on the last line takes the pen below the layout; the next character first scrolls the layout up
// a line (event 4), clears the last line to transparent black and is drawn there.
TEST_F(TextLayout, ScrollsAtTheBottom) {
  for (int answer : {0, 1}) {
    SCOPED_TRACE(answer == 0 ? "the image scrolls" : "the callback made room");
    listener.answerBelow = answer;
    // Each pixel holds its own coordinates, so a moved pixel tells where it came from. With y
    // below 60 the top bit stays clear, and no painted value can be mistaken for the cleared
    // 0x8000.
    Paint(*image, [](int x, int y) { return static_cast<uint32_t>(y << 8 | x); });
    image->ClearDirty();
    state.penX = 30;
    state.penY = 32;  // the last line
    // Takes the pen from 32 to 48, the height of the layout. Its events are dropped below, so that
    // the scroll is seen to belong to the next character.
    ASSERT_EQ(Draw(10), 1);
    listener.events.clear();
    painter.painted.clear();
    ASSERT_EQ(Draw(0x82A0), 1);
    EXPECT_EQ(listener.events, (std::vector<Event>{{0, 0x82A0}, {4, 0}, {1, 0x82A0}}));
    EXPECT_EQ(painter.painted, (std::vector<Painted>{{10, 37, kMain}}));
    EXPECT_EQ(state.penY, 32);
    // The whole layout counts as written, even when the callback made room and the rows above the
    // last line kept their pixels.
    EXPECT_EQ(image->DirtyRect(), (RECT{10, 5, 110, 53}));

    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 120; ++x) {
        const bool inside = x >= 10 && x < 110 && y >= 5 && y < 53;
        // When the image scrolls, row 5 shows what row 21 held, (5 + 16) << 8 | x. The band from
        // row 37 (5 + 2 × 16) is cleared under both answers, and pixels outside the layout keep
        // their values.
        uint32_t expected = static_cast<uint32_t>(y << 8 | x);
        if (inside && y >= 37) expected = 0x8000;  // the cleared band: transparent black
        else if (inside && answer == 0) expected = static_cast<uint32_t>((y + 16) << 8 | x);
        ASSERT_EQ(Get16(*image, x, y), expected) << x << "," << y;
      }
    }
  }
}

TEST_F(TextLayout, ScrollsWithoutACallback) {
  // Without a callback the layout acts as if the answer had been 0 and scrolls the image itself.
  state.callback = nullptr;
  Paint(*image, [](int, int y) { return static_cast<uint32_t>(y); });
  state.penY = 48;
  ASSERT_EQ(Draw('A'), 1);
  EXPECT_EQ(Get16(*image, 50, 5), 21u);  // moved up a line
  EXPECT_EQ(state.penY, 32);
}

// The positions of every pass and the rectangle written, for the character at pen (0, 0): (10, 5).
TEST_F(TextLayout, PassesAndTheWrittenRectangle) {
  const auto at = [](int dx, int dy, uint32_t colour) { return Painted{10 + dx, 5 + dy, colour}; };
  // The lists are compared in order, so the loops must run as the layout does: row by row, left to
  // right.
  std::vector<Painted> eight;  // the outline's eight neighbours
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx != 0 || dy != 0) eight.push_back(at(dx, dy, kOutline));
  std::vector<Painted> block;  // the shadow's 3 × 3 block under an outline
  for (int dy = 0; dy < 3; ++dy)
    for (int dx = 0; dx < 3; ++dx) block.push_back(at(dx, dy, kShadow));
  const auto join = [](std::initializer_list<std::vector<Painted>> parts) {
    std::vector<Painted> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const std::vector<Painted> body{at(0, 0, kMain)};
  const std::vector<Painted> bold_body{at(0, 0, kMain), at(1, 0, kMain)};
  // Bold repeats the body one pixel to the right. The outline therefore gains just the column at
  // dx 2, and the shadow block, which covers dx 0 to 2, the column at dx 3.
  const std::vector<Painted> bold_outline{at(2, -1, kOutline), at(2, 0, kOutline), at(2, 1, kOutline)};
  const std::vector<Painted> bold_block{at(3, 0, kShadow), at(3, 1, kShadow), at(3, 2, kShadow)};

  // Passes go from back to front: shadow, outline, body. The written rectangle is the 16 × 16 cell
  // widened by the outermost passes: with outline, bold and shadow the outline reaches one pixel
  // left and up, to (9, 4), and the block reaches 3 right and 2 down, to 26 + 3 = 29 and 21 + 2 =
  // 23.
  struct Case {
    const char* what;
    int style;
    std::vector<Painted> painted;
    RECT written;
  } const cases[] = {
      {"plain", 0, body, {10, 5, 26, 21}},
      {"bold", TEXT_BOLD, bold_body, {10, 5, 27, 21}},
      {"shadow", TEXT_SHADOW, join({{at(1, 1, kShadow)}, body}), {10, 5, 27, 22}},
      {"bold and shadow", TEXT_BOLD | TEXT_SHADOW, join({{at(1, 1, kShadow), at(2, 1, kShadow)}, bold_body}),
       {10, 5, 28, 22}},
      {"outline", TEXT_OUTLINE, join({eight, body}), {9, 4, 27, 22}},
      {"outline and bold", TEXT_OUTLINE | TEXT_BOLD, join({eight, bold_outline, bold_body}), {9, 4, 28, 22}},
      {"outline only, with shadow", TEXT_OUTLINEONLY | TEXT_SHADOW, join({block, eight}), {9, 4, 28, 23}},
      {"outline, bold and shadow", TEXT_OUTLINE | TEXT_BOLD | TEXT_SHADOW,
       join({block, bold_block, eight, bold_outline, bold_body}), {9, 4, 29, 23}},
  };
  for (const Case& c : cases) {
    painter.painted.clear();
    // The dirty rectangle grows with each draw and the pen moves on, so both are reset for each
    // style.
    image->ClearDirty();
    state.style = c.style;
    state.penX = 0;
    ASSERT_EQ(Draw(0x82A0), 1);
    EXPECT_EQ(painter.painted, c.painted) << c.what;
    EXPECT_EQ(image->DirtyRect(), c.written) << c.what;
  }
}

TEST_F(TextLayout, PaintsInTheAlternativeFontAndRestoresTheDc) {
  const auto font = MakeHostFont("ＭＳ 明朝", 16);
  const auto alternative = MakeHostFont("ＭＳ ゴシック", 16);
  host::DeviceContext* dc = image->GetDC();  // held, so the DC outlives the call
  // Selecting the other font first shows that the layout selects the state's font itself and does
  // not paint with whatever the DC holds.
  dc->SelectFont(alternative.get());
  state.font = font.get();
  ASSERT_EQ(Draw('A'), 1);
  state.alternativeFont = alternative.get();
  dc->SelectFont(nullptr);
  ASSERT_EQ(Draw('B'), 1);
  EXPECT_EQ(painter.fonts, (std::vector<host::Font*>{font.get(), alternative.get()}));
  EXPECT_EQ(dc->SelectedFont(), nullptr);
  // Zero is left after this release only if both draws gave back the DC they took.
  EXPECT_EQ(image->ReleaseDC(), 0);
}

TEST_F(TextLayout, AnImageWithoutPixelsHasNoDc) {
  // Never given a size with Create, so it has no pixels to draw on. The call ends before the
  // callback hears of the character.
  const ImageRef empty(CreateImage(16));
  EXPECT_EQ(LayOutChar(empty.get(), &state, 'A', painter), 0);
  EXPECT_TRUE(listener.events.empty());
}

}  // namespace
