#include <gtest/gtest.h>

#include "graphics/canvas_sprite.h"
#include "graphics/node_message.h"
#include "tests/graphics/screen_fixture.h"

namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;

using Rects = std::vector<RECT>;
using SpriteTest = ScreenTest;

int HitTest(Node& node, POINT& point, Node** result) {
  *result = nullptr;
  return node.OnMessage(NODE_HITTEST, reinterpret_cast<intptr_t>(&point), reinterpret_cast<intptr_t>(result));
}

TEST_F(SpriteTest, CoversItsCellAroundTheOriginAndIsHitInsideIt) {
  SpriteCell cell;
  cell.width = 32;
  cell.height = 32;
  cell.originX = 16;
  cell.originY = 16;
  cell.source = RECT{0, 0, 32, 32};
  Sprite* const sprite = new Sprite(Solid(32, 32, kRed), &cell, 0);
  sprite->SetPositionF(100, 100);
  screen->AddChild(sprite);
  EXPECT_EQ(Frame(), (Rects{{84, 84, 116, 116}}));
  EXPECT_EQ(Shown(84, 84), kRed);
  EXPECT_EQ(Shown(115, 115), kRed);
  EXPECT_EQ(Shown(116, 116), 0u);

  struct Case {
    POINT point;
    bool hit;
    POINT after;  // relative to the top-left corner when hit, else as given
  } const cases[] = {
      {{84, 84}, true, {0, 0}},      {{115, 115}, true, {31, 31}},   {{116, 116}, false, {116, 116}},
      {{83, 100}, false, {83, 100}}, {{100, 116}, false, {100, 116}}, {{100, 90}, true, {16, 6}},
  };
  for (const Case& c : cases) {
    POINT point = c.point;
    Node* result;
    EXPECT_EQ(HitTest(*sprite, point, &result), c.hit ? 1 : 0) << c.point.x << "," << c.point.y;
    EXPECT_EQ(result, c.hit ? sprite : nullptr);
    EXPECT_EQ(point.x, c.after.x);
    EXPECT_EQ(point.y, c.after.y);
  }

  // Through the tree, topmost first: the root finds the sprite under the Screen.
  POINT point{115, 115};
  Node* found;
  EXPECT_EQ(HitTest(*root, point, &found), 1);
  EXPECT_EQ(found, sprite);

  // Hidden, or without an image, a sprite answers no hit test.
  sprite->Hide();
  point = POINT{100, 100};
  EXPECT_EQ(HitTest(*sprite, point, &found), 0);
  sprite->Show();
  sprite->SetImage(nullptr);
  EXPECT_EQ(HitTest(*sprite, point, &found), 0);
  EXPECT_EQ(sprite->SetCell(nullptr), 0) << "no image to cover";
}

TEST_F(SpriteTest, WithoutACellItCoversTheWholeImage) {
  Sprite* const sprite = new Sprite(Solid(40, 30, kRed), nullptr, 0);
  SpriteCell cell;
  sprite->GetCell(&cell);
  EXPECT_EQ(cell.width, 40);
  EXPECT_EQ(cell.height, 30);
  EXPECT_EQ(cell.source, (RECT{0, 0, 40, 30}));
  EXPECT_EQ(sprite->ChangeBits(), DrawNode::kMoved) << "placed at (0, 0) on construction";
  EXPECT_EQ(sprite->blit.level, 32);
  sprite->Destroy();
}

// Text drawn into a canvas sprite's image changes only the image: the part of the sprite that shows the
// image's dirty rectangle is repainted, and the commit empties that rectangle.
TEST_F(SpriteTest, AnImageChangeRepaintsOnlyThePartShowingIt) {
  struct Case {
    const char* name;
    RECT source;    // of the cell
    RECT drawn;     // into the image
    Rects painted;  // the sprite stands at (200, 300)
  } const cases[] = {
      {"whole cell", {0, 0, 100, 50}, {10, 10, 20, 20}, {{210, 310, 220, 320}}},
      {"right half shown", {50, 0, 100, 50}, {60, 10, 70, 20}, {{210, 310, 220, 320}}},
      {"drawn where the cell does not show", {50, 0, 100, 50}, {10, 10, 20, 20}, {}},
      {"across the cell's edge", {50, 0, 100, 50}, {40, 45, 60, 60}, {{200, 345, 210, 350}}},
  };
  for (const Case& c : cases) {
    CanvasSprite32* const sprite = new CanvasSprite32(100, 50);
    SpriteCell cell;
    sprite->GetCell(&cell);
    cell.width = static_cast<int16_t>(RectWidth(c.source));
    cell.source = c.source;
    sprite->SetCell(&cell);
    sprite->SetPositionF(200, 300);
    screen->AddChild(sprite);
    Frame();

    sprite->CanvasImage().FillRect(&c.drawn, kGreen, 255);
    EXPECT_EQ(Frame(), c.painted) << c.name;
    EXPECT_TRUE(IsRectEmpty(sprite->CanvasImage().DirtyRect())) << c.name;
    if (!c.painted.empty()) {
      EXPECT_EQ(Shown(c.painted[0].left, c.painted[0].top), kGreen) << c.name;
    }
    sprite->Destroy();
    Frame();
  }

  // Moved as well: its whole old and new rectangles.
  CanvasSprite32* const sprite = new CanvasSprite32(100, 50);
  sprite->SetPositionF(200, 300);
  screen->AddChild(sprite);
  Frame();
  const RECT drawn{10, 10, 20, 20};
  sprite->CanvasImage().FillRect(&drawn, kGreen, 255);
  sprite->SetPositionF(205, 300);
  EXPECT_EQ(Frame(), (Rects{{200, 300, 305, 350}}));
}

// The canvas sprite and its image are one object: a release beyond the last takes the sprite out of the
// tree, the last one deletes both (the sanitizers see any double delete or leak).
template <class Canvas>
class CanvasSpriteRelease : public ScreenTest {};
using CanvasSprites = ::testing::Types<CanvasSprite16, CanvasSprite32>;
TYPED_TEST_SUITE(CanvasSpriteRelease, CanvasSprites);

TYPED_TEST(CanvasSpriteRelease, ExtraReferencesKeepItAliveOutsideTheTree) {
  Layer* const layer = this->AddLayer(*this->screen);
  TypeParam* const sprite = new TypeParam(20, 10);
  sprite->SetPositionF(5, 5);
  layer->AddChild(sprite);
  EXPECT_EQ(this->Frame(), (Rects{{5, 5, 25, 15}}));
  EXPECT_EQ(this->Shown(5, 5), 0u) << "transparent black";

  Image& image = sprite->CanvasImage();
  image.AddRef();
  EXPECT_EQ(image.Release(), 1);
  EXPECT_EQ(sprite->Parent(), nullptr);
  EXPECT_EQ(layer->LastChild(), nullptr);
  EXPECT_EQ(image.RefCount(), 1);
  EXPECT_EQ(this->Frame(), (Rects{{5, 5, 25, 15}})) << "its area is repainted once it left";
  EXPECT_EQ(image.Release(), 0);  // deleted

  // Destroy is the same release: with the last reference it deletes at once.
  TypeParam* const alone = new TypeParam(4, 4);
  layer->AddChild(alone);
  EXPECT_EQ(alone->Destroy(), 0);
  EXPECT_EQ(layer->LastChild(), nullptr);

  // A layer that goes destroys its children; one whose image is still held leaves instead, and its
  // holder's release deletes it.
  TypeParam* const held = new TypeParam(4, 4);
  layer->AddChild(held);
  ImageRef holder(&held->CanvasImage());
  held->CanvasImage().AddRef();
  layer->Destroy();
  EXPECT_EQ(held->Parent(), nullptr);
  EXPECT_EQ(holder->RefCount(), 1);
}

}  // namespace
