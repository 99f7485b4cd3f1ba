/*
 * Draws on 16-bit images. Each operation first clips its area, then hands the first pixel's
 * address, the size and the pitch to a row routine, and last records the area as dirty. Fills and
 * opacity changes pick the MMX or plain routine by UseMmx.
 */
#include "graphics/image16.h"

#include "graphics/blit16.h"
#include "graphics/blit_area.h"
#include "graphics/blit_rect.h"
#include "graphics/mmx_switch.h"
#include "graphics/pixel_convert.h"

int Image16::Blit(int x, int y, Image* source, const RECT* sourceRect, const RECT* clip, const BlitParams* params) {
  if (source != nullptr && source->Depth() != 16) return 0;
  BlitSetup s;
  const BlitClip clipped = SetUpBlit(*this, 16, x, y, source, sourceRect, clip, params, &s);
  // A blit clipped away entirely counts as success, yet leaves the dirty rectangle alone.
  if (clipped != BlitClip::kDraw) return clipped == BlitClip::kNothing ? 1 : 0;
  if (!RunBlit16(PixelAddress(s.area.destination.left, s.area.destination.top),
                 source->PixelAddress(s.area.sourceX, s.area.sourceY), s.rule, s.area.Width(), s.params, GetPitch(),
                 source->GetPitch(), s.rulePitch, s.area.Rows()))
    return 0;
  AddDirty(&s.area.destination);
  return 1;
}

void Image16::FillRect(const RECT* rect, uint32_t colour, int opacity) {
  RECT r;
  if (!ClipToBounds(rect, &r)) return;
  // Only the low byte of the opacity counts, so 256 acts as 0. Colour 0x7FFF becomes 0xFFFF at
  // opacity 0 and stays 0x7FFF at 255.
  const uint32_t value = opacity & 0xFF ? colour & ~uint32_t{kFlagBit16} : colour | kFlagBit16;
  (UseMmx ? Fill16Mmx : Fill16)(PixelAddress(r.left, r.top), RectWidth(r), GetPitch(), value, RectHeight(r));
  AddDirty(&r);
}

void Image16::SetOpacity(const RECT* rect, int opacity) {
  RECT r;
  if (!ClipToBounds(rect, &r)) return;
  const auto set = opacity & 0xFF ? (UseMmx ? ClearFlagBit16Mmx : ClearFlagBit16) : (UseMmx ? SetFlagBit16Mmx : SetFlagBit16);
  set(PixelAddress(r.left, r.top), RectWidth(r), GetPitch(), RectHeight(r));
  AddDirty(&r);
}
