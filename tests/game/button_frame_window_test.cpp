#include "game/button_frame_window.h"

#include <gtest/gtest.h>

#include "game/game_settings.h"
#include "graphics/sprite.h"
#include "script/scr_gui/button_frame_window.h"
#include "script/scr_gui/presentation.h"
#include "tests/game/presentation_fixture.h"
#include "tests/graphics/image_pixels.h"
#include "tests/graphics/rect_compare.h"

namespace {

using ButtonFrameWindowTest = PresentationTest;

// A node that notes its deletion.
class DeletionWitness : public Node {
 public:
  explicit DeletionWitness(bool* deleted) : deleted_(deleted) {}
  ~DeletionWitness() override { *deleted_ = true; }

 private:
  bool* deleted_;
};

// The five buttons follow the frame and the window among the box's children, each a 48 × 24 cell of the
// system image, one under the other, idle at half level; their hit rectangles are where they stand on the
// screen with the box at (0, 400).
TEST_F(ButtonFrameWindowTest, FiveButtonsDownTheRightEdge) {
  const struct {
    int index;
    RECT cell;
    float y;
    RECT hit;
  } buttons[] = {
      {ButtonFrameWindow::kBackLog, {752, 288, 800, 312}, 40, {752, 440, 800, 464}},
      {ButtonFrameWindow::kSkip, {752, 312, 800, 336}, 64, {752, 464, 800, 488}},
      {ButtonFrameWindow::kAuto, {752, 336, 800, 360}, 88, {752, 488, 800, 512}},
      {ButtonFrameWindow::kQuickSave, {752, 360, 800, 384}, 112, {752, 512, 800, 536}},
      {ButtonFrameWindow::kQuickLoad, {752, 384, 800, 408}, 136, {752, 536, 800, 560}},
  };
  ButtonFrameWindow* const frame = new ButtonFrameWindow(800, 200, 24, 40, 44, 16);
  box->AddChild(frame);
  EXPECT_EQ(frame->FirstChild(), frame->Frame());
  Node* child = frame->Window()->NextSibling();
  for (const auto& b : buttons) {
    Sprite* const button = frame->Button(b.index);
    EXPECT_EQ(child, button) << b.index;
    child = child != nullptr ? child->NextSibling() : nullptr;
    EXPECT_EQ(button->GetImage(), g_SystemImage);
    SpriteCell cell;
    button->GetCell(&cell);
    EXPECT_EQ(cell.source, b.cell) << b.index;
    EXPECT_EQ(cell.width, 48);
    EXPECT_EQ(cell.height, 24);
    EXPECT_EQ(button->position.x, 752.0f);
    EXPECT_EQ(button->position.y, b.y);
    EXPECT_EQ(button->blit.flags, BLIT_SRCTRANS | BLEND_ALPHA);
    EXPECT_EQ(button->blit.level, 128);
    EXPECT_TRUE(button->IsVisible());
    EXPECT_EQ(frame->HitRects()[b.index], b.hit) << b.index;
  }
  EXPECT_EQ(child, nullptr);
  EXPECT_EQ(frame->Window()->GetStyle() & TEXT_ANTIALIAS, 0);

  // Deleted without Destroy, the box still takes its children.
  bool deleted = false;
  frame->Detach();
  auto* const bare = new ButtonFrameWindow(800, 200, 24, 40, 44, 16);
  bare->AddChild(new DeletionWitness(&deleted));
  delete bare;
  EXPECT_TRUE(deleted);
  delete frame;
}

// The run's box: placed at (0, 400), hidden, speed factor 10, in the message group, its window 736 × 140 at
// (24, 44) in the settings' face at 32 pixels with lines 35 apart.
TEST_F(ButtonFrameWindowTest, TheMessageBoxOfARun) {
  EXPECT_EQ(box_->Parent(), g_LayerGroups[23]);
  EXPECT_EQ(box_->position.x, 0.0f);
  EXPECT_EQ(box_->position.y, 400.0f);
  EXPECT_FALSE(box_->IsVisible());
  EXPECT_EQ(box_->speedFactor, 10);
  EXPECT_EQ(box_->openCloseMode, 0);
  EXPECT_EQ(window_->GetWidth(), 736);
  EXPECT_EQ(window_->GetHeight(), 140);
  EXPECT_EQ(window_->position.x, 24.0f);
  EXPECT_EQ(window_->position.y, 44.0f);
  SIZE size;
  window_->GetFontSize(&size);
  EXPECT_EQ(size.cx, 32);
  EXPECT_EQ(size.cy, 35);
}

// The frame is the box's cell of the system image with its colour channels masked by the text background
// colour (the transparency byte passes), blended at the setting's alpha; a new colour repaints the running
// game's box, and without one nothing happens.
TEST_F(ButtonFrameWindowTest, TheFrameTakesTheTextBackgroundColour) {
  const auto expect_frame = [this](const GameSettings& settings, const char* what) {
    const uint32_t mask = 0xFF000000u | settings.base_red << 16 | settings.base_green << 8 | settings.base_blue;
    Image32& image = box_->Frame()->CanvasImage();
    ASSERT_EQ(image.GetWidth(), 800);
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 1}, {123, 45}, {799, 0}, {400, 199}, {799, 199}})
      EXPECT_EQ(Get32(image, x, y), SystemPixel(x, y + 40) & mask) << what << " at " << x << "," << y;
    EXPECT_EQ(box_->Frame()->blit.flags, BLIT_SRCTRANS | BLEND_ALPHA) << what;
    EXPECT_EQ(box_->Frame()->blit.level, settings.base_alpha) << what;
  };
  expect_frame(g_Settings, "made with the defaults 64, 64, 240, 160");

  GameSettings changed;
  changed.base_red = 0xFF;
  changed.base_green = 0x0F;
  changed.base_blue = 0x80;
  changed.base_alpha = 96;
  ApplyTextWindowColour(changed);
  expect_frame(changed, "repainted");

  g_MessageBox = nullptr;
  ApplyTextWindowColour(GameSettings{});
  expect_frame(changed, "no running game");
}

// Closing at once hides the box without a frame and keeps its open/close mode.
TEST_F(ButtonFrameWindowTest, ClosingAtOnce) {
  for (const bool shown : {true, false}) {
    box_->SetFlags(Node::kVisible, shown);
    box_->openCloseMode = 1;
    driver.frames = 0;
    CloseMessageBoxAtOnce(box_);
    EXPECT_FALSE(box_->IsVisible());
    EXPECT_EQ(box_->openCloseMode, 1);
    EXPECT_EQ(driver.frames, 0);
  }
}

}  // namespace
