/*
 * Draws CP932 text into a pixel view, one glyph after another along a pen. RenderText decodes the
 * bytes, asks the font for each glyph, fills its cell when the background is opaque, and passes it
 * to DrawGlyph, which clips it to the view and stores the inked pixels. Positions are 64-bit so
 * that extreme coordinates cannot overflow before clipping.
 */
#include "host/text_render.h"

#include <algorithm>

#include "host/encoding.h"

namespace host {
namespace {

// Pixel is the unsigned type as wide as one pixel; x counts pixels, not bytes. Where ink is zero
// the existing pixel stays.
template <class Pixel>
void StoreRun(uint8_t* row, int x, const uint8_t* ink, int count, uint32_t value) {
  Pixel* out = reinterpret_cast<Pixel*>(row) + x;
  for (int i = 0; i < count; ++i)
    if (ink[i] != 0) out[i] = static_cast<Pixel>(value);
}

void DrawGlyph(const PixelView& view, const BilevelGlyph& glyph, int64_t penX, int64_t baseline, uint32_t value) {
  const int64_t left = penX + glyph.left;
  const int64_t top = baseline - glyph.top;
  const int first_row = static_cast<int>(std::clamp<int64_t>(-top, 0, glyph.rows));
  const int end_row = static_cast<int>(std::clamp<int64_t>(view.height - top, 0, glyph.rows));
  // A glyph 8 wide with left at -3 starts at column 3, so x becomes 0 and count 5. Glyphs wholly
  // outside end up with an empty range.
  const int first_column = static_cast<int>(std::clamp<int64_t>(-left, 0, glyph.width));
  const int end_column = static_cast<int>(std::clamp<int64_t>(view.width - left, 0, glyph.width));
  if (first_column >= end_column) return;
  const int x = static_cast<int>(left + first_column);
  const int count = end_column - first_column;
  for (int row = first_row; row < end_row; ++row) {
    uint8_t* const pixels = view.Row(static_cast<int>(top + row));
    const uint8_t* const ink = glyph.pixels.data() + static_cast<size_t>(row) * glyph.width + first_column;
    switch (view.bitCount) {
      case 8: StoreRun<uint8_t>(pixels, x, ink, count, value); break;
      case 16: StoreRun<uint16_t>(pixels, x, ink, count, value); break;
      default: StoreRun<uint32_t>(pixels, x, ink, count, value); break;
    }
  }
}

// The cell clamped to the range of a rectangle; whatever lies outside the view is not drawn anyway.
void FillCell(const PixelView& view, int64_t x, int64_t y, int width, int height, uint32_t colour) {
  const auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  FillPixels(view, Rect{clamp(x), clamp(y), clamp(x + width), clamp(y + height)}, colour);
}

}  // namespace

bool RenderText(const PixelView& view, Font& font, int x, int y, const char* text, size_t length,
                const TextPaint& paint) {
  if (!view.Drawable()) return false;
  const uint32_t value = PixelValueOf(view, paint.colour);
  const int64_t baseline = int64_t{y} + font.Metrics().ascent;
  // Past the right edge nothing more can show: glyphs reach left of their pen by less than a cell.
  const int64_t last_pen = int64_t{view.width} + Font::kMaxHeight;
  // The pen starts at x even when that is left of the view, since later characters may still reach
  // into it.
  int64_t pen = x;
  for (size_t at = 0; at < length && pen < last_pen;) {
    const auto lead = static_cast<unsigned char>(text[at]);
    unsigned character = lead;
    ++at;
    // Bytes 0x82 0xA0 form the character 0x82A0. The length check keeps a final lead byte from
    // reading past the text.
    if (IsCp932LeadByte(lead) && at < length) character = lead << 8 | static_cast<unsigned char>(text[at++]);
    const BilevelGlyph* glyph = font.Bilevel(character);
    // The bytes are already consumed, so an unknown character is skipped without stalling the
    // loop.
    if (glyph == nullptr) continue;
    if (paint.opaque) FillCell(view, pen, y, glyph->advance, font.Metrics().height, paint.background);
    DrawGlyph(view, *glyph, pen, baseline, value);
    pen += glyph->advance;
  }
  return true;
}

}  // namespace host
