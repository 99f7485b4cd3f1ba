/*
 * Draws one cell of an image at a node's position, with the cell's origin on that position.
 * GetDrawRect works out the covered rectangle, Draw blits into new_rect_, and AddChangedRect
 * narrows the repaint when nothing but the image's pixels changed. The image's own dirty rectangle
 * is read while collecting and cleared at commit.
 */
#include "graphics/sprite.h"

#include "graphics/dirty_list.h"
#include "graphics/draw_context.h"
#include "graphics/float_to_int.h"
#include "graphics/image.h"
#include "graphics/node_message.h"

namespace {

SpriteCell WholeImage(const Image& image) {
  const RECT& bounds = image.Bounds();
  SpriteCell cell;
  cell.width = static_cast<int16_t>(RectWidth(bounds));
  cell.height = static_cast<int16_t>(RectHeight(bounds));
  cell.source = RECT{0, 0, cell.width, cell.height};
  return cell;
}

}  // namespace

Sprite::Sprite(Image* image, const SpriteCell* cell, unsigned flags) : image_(image) {
  if (cell)
    cell_ = *cell;
  else if (image)
    cell_ = WholeImage(*image);
  blit.flags = flags;
  blit.level = 32;
  SetPositionF(0, 0);
}

// The cell stays as it was; after a switch to an image of another size, SetCell(nullptr) makes it
// cover the whole image.
void Sprite::SetImage(Image* image) {
  image_ = image;
  SetChanged(kContentChanged);
}

int Sprite::SetCell(const SpriteCell* cell) {
  if (cell) {
    cell_ = *cell;
  } else {
    // Without a cell or an image there is no size to take, so the old cell stays and no change is
    // announced.
    if (!image_) return 0;
    cell_ = WholeImage(*image_);
  }
  OnMessage(NODE_CHANGED, kContentChanged, 0);
  return 1;
}

void Sprite::GetCell(SpriteCell* out) const {
  if (out) *out = cell_;
}

void Sprite::Draw(DrawContext* context) {
  if (!IsVisible() || !image_ || !context || !context->target) return;
  RECT area;
  if (!IntersectRect(area, new_rect_, context->clip)) return;
  // The position is the corner of the whole rectangle, not of the clipped area, so the picture
  // does not shift when partly clipped.
  context->target->Blit(new_rect_.left, new_rect_.top, image_, &cell_.source, &area, &blit);
}

void Sprite::GetDrawRect(Canvas* /*canvas*/, RECT* out) {
  // A hidden sprite leaves *out untouched, so callers must initialise it.
  if (!IsVisible()) return;
  const Point16 at = matrix->TransformPoint(position);
  const int16_t left = static_cast<int16_t>(at.x - cell_.originX);
  const int16_t top = static_cast<int16_t>(at.y - cell_.originY);
  *out = RECT{left, top, static_cast<int16_t>(left + cell_.width), static_cast<int16_t>(top + cell_.height)};
}

int Sprite::OnMessage(int code, intptr_t a, intptr_t b) {
  switch (code) {
    case NODE_HITTEST:
      return HitTest(*reinterpret_cast<POINT*>(a), *reinterpret_cast<Node**>(b));
    case NODE_COLLECTDIRTY:
      // The bit must be set before the base class handles the message, so that the change counts
      // in this collection.
      if (image_ && !IsRectEmpty(image_->DirtyRect())) change_bits_ |= kImageChanged;
      return DrawNode::OnMessage(code, a, b);
    case NODE_COMMITDIRTY:
      if (image_) image_->ClearDirty();
      return DrawNode::OnMessage(code, a, b);
    default:
      return DrawNode::OnMessage(code, a, b);
  }
}

// The point is taken relative to the top-left corner of the rectangle the sprite covers when drawn.
int Sprite::HitTest(POINT& point, Node*& result) {
  // On a hit the point stays relative to the sprite's corner; on a miss it is restored for the
  // next node tested. With position 100, origin 10 and width 40, x = 95 becomes 5 and hits, while
  // x = 130 becomes 40 and misses.
  if (!IsVisible() || !image_) return 0;
  const int dx = TruncateToInt(position.x) - cell_.originX;
  const int dy = TruncateToInt(position.y) - cell_.originY;
  RECT covered{};
  GetDrawRect(nullptr, &covered);
  point.x -= dx;
  point.y -= dy;
  if (point.x >= 0 && point.x < RectWidth(covered) && point.y >= 0 && point.y < RectHeight(covered)) {
    result = this;
    return 1;
  }
  point.x += dx;
  point.y += dy;
  return 0;
}

void Sprite::AddChangedRect(DirtyList& list, const RECT& drawn) {
  // An exact comparison: any further change bit, such as new content, needs the whole rectangle.
  if (change_bits_ != kImageChanged || !image_) {
    list.Add(drawn);
    return;
  }
  const RECT& source = cell_.source;
  RECT shown;
  // Changes outside the displayed cell add nothing to the list.
  if (!IntersectRect(shown, source, image_->DirtyRect())) return;
  // Moves the part from image to screen coordinates: with the source at (16, 0) and the sprite
  // drawn at (100, 200), a change starting at (20, 4) starts at (104, 204).
  list.Add(RECT{drawn.left + shown.left - source.left, drawn.top + shown.top - source.top,
                drawn.left + shown.right - source.left, drawn.top + shown.bottom - source.top});
}
