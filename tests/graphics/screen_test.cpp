#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "graphics/node_message.h"
#include "tests/graphics/screen_fixture.h"

namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kGrey = 0x808080;

using Rects = std::vector<RECT>;

TEST_F(ScreenTest, EveryPaintedFrameRepaintsOneBoundingRectangleOnce) {
  Sprite* const a = AddSprite(*screen, Solid(10, 10, kRed), 100, 100);
  Sprite* const b = AddSprite(*screen, Solid(10, 10, kBlue), 600, 400);
  EXPECT_EQ(Frame(), (Rects{{100, 100, 610, 410}}));
  EXPECT_EQ(Shown(100, 100), kRed);
  EXPECT_EQ(Shown(609, 409), kBlue);
  EXPECT_EQ(Frame(), Rects{}) << "nothing changed, nothing copied";

  a->SetPositionF(105, 100);
  EXPECT_EQ(Frame(), (Rects{{100, 100, 115, 110}})) << "old and new place of the one that moved";
  EXPECT_EQ(Shown(100, 100), 0u) << "cleared to transparent black";
  EXPECT_EQ(Shown(114, 109), kRed);

  // Both move, towards each other: their four rectangles make one.
  a->SetPositionF(200, 150);
  b->SetPositionF(500, 300);
  EXPECT_EQ(Frame(), (Rects{{105, 100, 610, 410}}));
  for (const auto& [x, y, colour] : {std::tuple{105, 100, 0u}, {609, 409, 0u}, {200, 150, kRed}, {509, 309, kBlue}})
    EXPECT_EQ(Shown(x, y), colour) << x << "," << y;

  // While the display does not copy to the window, the target is painted all the same.
  context.window_copy = 0;
  a->SetPositionF(300, 150);
  EXPECT_EQ(Frame(), Rects{});
  ImageRef copy(screen->CopyImage());
  ASSERT_TRUE(copy);
  EXPECT_EQ(RectWidth(copy->Bounds()), 800);
  EXPECT_EQ(Get32(*copy, 300, 150), kRed);
  EXPECT_EQ(Get32(*copy, 200, 150), 0xFF000000u) << "cleared: black, fully transparent";
  EXPECT_EQ(Shown(200, 150), kRed) << "the window still shows the last frame presented";
}

// With skip setting n the Screen paints one frame out of n + 1; what changes between paints waits for the next.
// The draw speed writes both skip words, so the first paint comes after the countdown.
TEST_F(ScreenTest, FrameSkipPaintsOneFrameInSkipPlusOne) {
  struct Case {
    int skip;
    std::vector<int> painted;  // of frames 0 to 9 after the draw speed was set
  } const cases[] = {
      {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, {1, {1, 3, 5, 7, 9}}, {2, {2, 5, 8}}, {7, {7}}};
  Sprite* const sprite = AddSprite(*screen, Solid(10, 10, kRed), 0, 0);
  for (const Case& c : cases) {
    screen->SetFrameSkip(c.skip);
    std::vector<int> painted;
    for (int frame = 0; frame < 10; ++frame) {
      sprite->SetPositionF(static_cast<float>(10 * frame), 0);  // a change on every frame
      if (!Frame().empty()) painted.push_back(frame);
    }
    EXPECT_EQ(painted, c.painted) << "skip " << c.skip;
  }

  // Counted from a painted frame 0, skip 2 paints frames 0, 3 and 6; a change made on frame 1 appears on
  // frame 3, together with everything since frame 0.
  screen->SetFrameSkip(2);
  sprite->SetPositionF(0, 100);
  Frame();
  Frame();
  EXPECT_EQ(Frame().size(), 1u);                   // 0
  sprite->SetPositionF(50, 100);
  EXPECT_EQ(Frame(), Rects{});                     // 1
  EXPECT_EQ(Frame(), Rects{});                     // 2
  EXPECT_EQ(Frame(), (Rects{{0, 100, 60, 110}}));  // 3
  EXPECT_EQ(Shown(50, 100), kRed);
  EXPECT_EQ(Shown(0, 100), 0u);
  sprite->SetPositionF(60, 100);
  EXPECT_EQ(Frame(), Rects{});                      // 4
  EXPECT_EQ(Frame(), Rects{});                      // 5
  EXPECT_EQ(Frame(), (Rects{{50, 100, 70, 110}}));  // 6
}

TEST_F(ScreenTest, ADrawableThatLeavesHasItsLastAreaRepainted) {
  AddSprite(*screen, Solid(400, 100, kGrey), 0, 0);  // the background of the area under test
  Layer* const outer = AddLayer(*screen);
  Layer* const inner = AddLayer(*outer);
  Sprite* const sprite = AddSprite(*inner, Solid(10, 10, kRed), 30, 40);
  AddSprite(*outer, Solid(10, 10, kBlue), 300, 40);
  Frame();

  sprite->Destroy();  // its rectangle travels up through both layers
  EXPECT_EQ(Frame(), (Rects{{30, 40, 40, 50}}));
  EXPECT_EQ(Shown(30, 40), kGrey);

  // A layer that goes takes its subtree along, and every drawable in it reports its area.
  outer->Destroy();
  EXPECT_EQ(Frame(), (Rects{{300, 40, 310, 50}}));
  EXPECT_EQ(Shown(300, 40), kGrey);
}

TEST_F(ScreenTest, HidingALayerRepaintsWhatWasBeneathThroughNestedLayers) {
  AddSprite(*screen, Solid(400, 100, kGrey), 0, 0);  // the background of the area under test
  Layer* const outer = AddLayer(*screen, 50, 0);
  Layer* const inner = AddLayer(*outer, 0, 20);
  Sprite* const sprite = AddSprite(*inner, Solid(10, 10, kRed), 10, 10);
  Frame();
  EXPECT_EQ(sprite->LastRect(), (RECT{60, 30, 70, 40})) << "placed through both layers' positions";
  EXPECT_EQ(Shown(60, 30), kRed);

  outer->Hide();
  EXPECT_EQ(sprite->ChangeBits(), DrawNode::kContentChanged);
  EXPECT_EQ(Frame(), (Rects{{60, 30, 70, 40}}));
  EXPECT_EQ(Shown(60, 30), kGrey);

  outer->Show();
  EXPECT_EQ(Frame(), (Rects{{60, 30, 70, 40}}));
  EXPECT_EQ(Shown(60, 30), kRed);

  // Moving a layer moves what is below it: the old and the new place are repainted.
  outer->SetPositionF(80, 0);
  EXPECT_EQ(sprite->ChangeBits(), DrawNode::kMoved);
  EXPECT_EQ(Frame(), (Rects{{60, 30, 100, 40}}));
  EXPECT_EQ(Shown(60, 30), kGrey);
  EXPECT_EQ(Shown(90, 30), kRed);

  // A hidden sprite covers nothing new: only its old area is repainted, once; showing it paints it again.
  sprite->Hide();
  EXPECT_EQ(sprite->ChangeBits(), DrawNode::kContentChanged);
  EXPECT_EQ(Frame(), (Rects{{90, 30, 100, 40}}));
  EXPECT_TRUE(IsRectEmpty(sprite->LastRect()));
  EXPECT_EQ(Shown(90, 30), kGrey);
  sprite->Show();
  EXPECT_EQ(Frame(), (Rects{{90, 30, 100, 40}}));
  EXPECT_EQ(Shown(90, 30), kRed);
}

TEST_F(ScreenTest, PaintNowRepaintsOnlyThePartInsideTheTarget) {
  AddSprite(*screen, Solid(200, 200, kGrey), 650, 450);  // covers the bottom-right corner
  Frame();
  host::ResetPresented();

  const RECT request{700, 500, 900, 700};
  EXPECT_EQ(screen->OnMessage(NODE_PAINTNOW, reinterpret_cast<intptr_t>(&request),
                              reinterpret_cast<intptr_t>(PresentWindow(1))), 1);
  const std::vector<host::PresentedRect> presented = host::TakePresentedRects();
  ASSERT_EQ(presented.size(), 1u);
  EXPECT_EQ(presented[0].window, PresentWindow(1)) << "the window of the request, not the frame's";
  EXPECT_EQ(presented[0].rect, (RECT{700, 500, 800, 600}));
  const host::PresentedFrame* shown = host::PresentedFrameOf(PresentWindow(1));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->At(799, 599), kGrey);
  EXPECT_EQ(shown->At(699, 499), 0u) << "outside the request nothing was presented";

  // The list keeps the request: the next frame paints it again.
  EXPECT_EQ(Frame(), (Rects{{700, 500, 800, 600}}));
}

TEST_F(ScreenTest, WithoutATargetNothingIsPainted) {
  Screen* const bare = new Screen;
  root->AddChild(bare);
  AddSprite(*bare, Solid(10, 10, kRed), 0, 0);
  const RECT request{0, 0, 800, 600};
  bare->OnMessage(NODE_PAINTNOW, reinterpret_cast<intptr_t>(&request), reinterpret_cast<intptr_t>(PresentWindow()));
  EXPECT_EQ(bare->Paint(PresentWindow(), 1, nullptr, 1), 0);
  EXPECT_EQ(bare->CopyImage(), nullptr);

  Screen* const failed = new Screen;
  root->AddChild(failed);
  EXPECT_EQ(failed->CreateTarget(0, 600), 1) << "no pixels for a width of 0";
  AddSprite(*failed, Solid(10, 10, kRed), 0, 0);
  Frame();  // the fixture's screen, the bare one and the failed one all draw
  EXPECT_EQ(Presented(), Rects{});
}

}  // namespace
