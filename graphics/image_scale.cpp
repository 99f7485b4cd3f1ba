/*
 * Resizes 32-bit images one axis at a time. Both scalers allocate the result and run ResampleLine
 * along each row or each column; only the step between pixels differs, 4 bytes across or the pitch
 * down.
 */
#include "graphics/image_scale.h"

#include <cstddef>
#include <cstdint>

#include "core/little_endian.h"
#include "graphics/image32.h"
#include "graphics/image_ref.h"

namespace {

// m pixels at dst (step bytes apart) from n pixels at src, by the rules above; m differs from n.
void ResampleLine(const uint8_t* src, ptrdiff_t srcStep, int n, uint8_t* dst, ptrdiff_t dstStep, int m) {
  for (int i = 0; i < m; ++i, dst += dstStep) {
    // 64-bit, since i · n can exceed an int. Enlarging 2 pixels to 5 reads sources 0, 0, 0, 1, 1.
    const int64_t first = int64_t{i} * n / m;
    if (m > n) {
      WriteLe32(dst, ReadLe32(src + first * srcStep));
      continue;
    }
    // Shrinking 5 pixels to 2 averages pixels 0-1, then 2-4. With m below n each range holds at
    // least one pixel, so count is never 0.
    const int64_t last = int64_t{i + 1} * n / m;
    uint64_t sums[4] = {};
    for (int64_t k = first; k < last; ++k)
      for (int b = 0; b < 4; ++b) sums[b] += src[k * srcStep + b];
    const uint64_t count = static_cast<uint64_t>(last - first);
    for (int b = 0; b < 4; ++b) dst[b] = static_cast<uint8_t>(sums[b] / count);
  }
}

Image* MakeImage32(int width, int height) {
  ImageRef image(new Image32);
  // On failure the ImageRef frees the image; on success release() passes its reference to the
  // caller.
  return image->Create(width, height) ? image.release() : nullptr;
}

}  // namespace

Image* ScaleColumns32(const Image& source, const RECT& from, int width) {
  Image* out = MakeImage32(width, RectHeight(from));
  if (out == nullptr) return nullptr;
  for (int y = 0; y < RectHeight(from); ++y)
    ResampleLine(source.PixelAddress(from.left, from.top + y), 4, RectWidth(from), out->PixelAddress(0, y), 4, width);
  return out;
}

Image* ScaleRows32(const Image& source, int height) {
  const RECT& bounds = source.Bounds();
  Image* out = MakeImage32(RectWidth(bounds), height);
  if (out == nullptr) return nullptr;
  for (int x = 0; x < RectWidth(bounds); ++x)
    ResampleLine(source.PixelAddress(x, 0), source.GetPitch(), RectHeight(bounds), out->PixelAddress(x, 0),
                 out->GetPitch(), height);
  return out;
}
