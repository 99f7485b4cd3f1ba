/*
 * Does the part of an image's work that is the same at either depth: counting references, cloning,
 * and keeping the bounds and dirty rectangles. The drawing helpers only convert their arguments
 * and end in the virtual Blit or FillRect, where the derived classes touch the pixels.
 */
#include "graphics/image.h"

int Image::Create(int width, int height) {
  bounds_ = RECT{};
  if (!DibImage::Create(width, height)) return 0;
  // The height can come back negative; the bounds take its magnitude, so -600 gives a bottom of
  // 600.
  bounds_ = RECT{0, 0, GetWidth(), GetHeight() < 0 ? -GetHeight() : GetHeight()};
  return 1;
}

int Image::Release() {
  if (refCount_ == 0) return 0;
  if (--refCount_ > 0) return refCount_;
  // No member may be read after this, hence the literal 0.
  delete this;
  return 0;
}

Image* Image::Clone(int mode, const RECT* rect) {
  if (mode == 0) {
    AddRef();
    return this;
  }
  if (mode != 1 && mode != 2) return nullptr;
  const RECT area = mode == 2 && rect != nullptr ? *rect : bounds_;
  Image* copy = CreateImage(Depth());
  if (copy == nullptr) return nullptr;
  if (!copy->Create(RectWidth(area), RectHeight(area))) {
    copy->Release();
    return nullptr;
  }
  if (mode == 2) copy->Blit(0, 0, this, &area, nullptr, nullptr);
  return copy;
}

int Image::BlitCell(int x, int y, Image* source, const SpriteCell* cell, const RECT* clip,
                    const BlitParams* params) {
  // With origin (8, 16), drawing at (100, 100) puts the cell's top left corner at (92, 84).
  return Blit(x - cell->originX, y - cell->originY, source, &cell->source, clip, params);
}

void Image::FillRectXYWH(int x, int y, int width, int height, uint32_t colour, int opacity) {
  const RECT rect{x, y, x + width, y + height};
  FillRect(&rect, colour, opacity);
}

void Image::AddDirty(const RECT* rect) {
  if (rect == nullptr) {
    dirty_ = bounds_;
    return;
  }
  RECT merged;
  UnionRect(merged, dirty_, *rect);
  IntersectRect(dirty_, merged, bounds_);
}

bool Image::ClipToBounds(const RECT* rect, RECT* out) const {
  return IntersectRect(*out, rect != nullptr ? *rect : bounds_, bounds_);
}
