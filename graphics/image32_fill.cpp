#include "graphics/blit32.h"
#include "graphics/image32.h"
#include "graphics/mmx_switch.h"

namespace {

// A 32-bit fill over the rectangle's pixels: MMX over the even part of the width (pixel pairs), the plain
// routine over an odd last column, or the plain routine over the whole width.
template <class Plain, class Mmx>
void SplitColumns(Image32& image, const RECT& r, Plain plain, Mmx mmx) {
  uint8_t* const at = image.PixelAddress(r.left, r.top);
  const int width = RectWidth(r);
  if (!UseMmx) {
    plain(at, width);
    return;
  }
  const int even = width & ~1;
  if (even > 0) mmx(at, even);
  if (width & 1) plain(at + 4 * even, 1);
}

}  // namespace

void Image32::FillRect(const RECT* rect, uint32_t colour, int opacity) {
  RECT r;
  if (!ClipToBounds(rect, &r)) return;
  const uint32_t value = (colour & 0xFFFFFF) | (255 - (static_cast<uint32_t>(opacity) & 0xFF)) << 24;
  const int pitch = GetPitch();
  const int rows = RectHeight(r);
  SplitColumns(
      *this, r, [&](uint8_t* at, int width) { Fill32(at, width, pitch, value, rows); },
      [&](uint8_t* at, int width) { Fill32Mmx(at, width, pitch, value, rows); });
  AddDirty(&r);
}

void Image32::SetOpacity(const RECT* rect, int opacity) {
  RECT r;
  if (!ClipToBounds(rect, &r)) return;
  const uint32_t transparency = 255 - (static_cast<uint32_t>(opacity) & 0xFF);
  const int pitch = GetPitch();
  const int rows = RectHeight(r);
  // One plain routine serves both parts of the split.
  const auto set = [&](uint8_t* at, int width) { SetTransparency32(at, width, pitch, rows, transparency); };
  SplitColumns(*this, r, set, set);
  AddDirty(&r);
}
