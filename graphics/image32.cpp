/*
 * Blits and resamples onto 32-bit images. Blit clips, widens a 16-bit source into a temporary
 * buffer and runs the routine chosen by the parameters. BlitScaled resamples columns, then rows,
 * into temporary images and passes the result to Blit, which does the clipping and the dirty
 * marking.
 */
#include "graphics/image32.h"

#include <vector>

#include "graphics/blit_area.h"
#include "graphics/blit_rect.h"
#include "graphics/blit_tables.h"
#include "graphics/image_ref.h"
#include "graphics/image_scale.h"
#include "graphics/widen16.h"

int Image32::Blit(int x, int y, Image* source, const RECT* sourceRect, const RECT* clip, const BlitParams* params) {
  if (source != nullptr && source->Depth() != 16 && source->Depth() != 32) return 0;
  BlitSetup s;
  const BlitClip clipped = SetUpBlit(*this, 32, x, y, source, sourceRect, clip, params, &s);
  if (clipped != BlitClip::kDraw) return clipped == BlitClip::kNothing ? 1 : 0;
  // A plain alpha blend at the ends of its range: nothing to draw, or a copy.
  if ((s.params.flags & BLIT_TABLE_INDEX_MASK) == BLEND_ALPHA && !(s.params.flags & BLIT_EXACT)) {
    if (s.params.level <= 0) return 1;
    // Clearing the index bits selects the plain copy; s.params is the setup's own copy, so the
    // caller's parameters stay as they were.
    if (s.params.level == 256) s.params.flags &= ~BLIT_TABLE_INDEX_MASK;
  }

  const int width = s.area.Width();
  const int rows = s.area.Rows();
  uint8_t* const dst = PixelAddress(s.area.destination.left, s.area.destination.top);
  const uint8_t* src = source->PixelAddress(s.area.sourceX, s.area.sourceY);
  int srcPitch = source->GetPitch();
  std::vector<uint8_t> widened;
  if (source->Depth() == 16) {
    // Only the clipped area is widened, into rows without padding: 100 pixels give a pitch of 400.
    // The buffer's first pixel is therefore already the area's top left.
    srcPitch = 4 * width;
    widened.resize(static_cast<size_t>(srcPitch) * static_cast<size_t>(rows));
    Widen16To32(*source, s.area.sourceX, s.area.sourceY, width, rows, widened.data(), srcPitch);
    src = widened.data();
  }

  if (!RunBlit32(dst, src, s.rule, width, s.params, GetPitch(), srcPitch, s.rulePitch, rows)) return 0;
  AddDirty(&s.area.destination);
  return 1;
}

void Image32::BlitScaled(const RECT* destination, Image* source, const RECT* sourceRect) {
  if (destination == nullptr || source == nullptr) return;
  const int width = RectWidth(*destination);
  const int height = RectHeight(*destination);
  RECT from;
  if (width <= 0 || height <= 0 || !IntersectRect(from, sourceRect != nullptr ? *sourceRect : source->Bounds(), source->Bounds()))
    return;

  // Declared out here because source may point at this image until the resampling is done.
  ImageRef widened;
  if (source->Depth() == 16) {
    widened.reset(new Image32);
    if (!widened->Create(RectWidth(from), RectHeight(from))) return;
    Widen16To32(*source, from.left, from.top, RectWidth(from), RectHeight(from), widened->PixelAddress(0, 0),
                widened->GetPitch());
    source = widened.get();
    // The widened image holds just the cut-out part, so the rectangle must start again at (0, 0).
    from = source->Bounds();
  } else if (source->Depth() != 32) {
    return;
  }
  // ResampleLine expects differing lengths, so an unchanged width takes a copy instead.
  const ImageRef columns(RectWidth(from) == width ? source->Clone(2, &from) : ScaleColumns32(*source, from, width));
  if (!columns) return;
  // With the height unchanged, columns and rows hold the same image and each releases it at the
  // end, which takes a second reference.
  if (RectHeight(from) == height) columns->AddRef();
  const ImageRef rows(RectHeight(from) == height ? columns.get() : ScaleRows32(*columns, height));
  if (!rows) return;
  Blit(destination->left, destination->top, rows.get(), nullptr, nullptr, nullptr);
}
