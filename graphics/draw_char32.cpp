#include <algorithm>

#include "graphics/char_layout.h"
#include "graphics/font.h"
#include "graphics/glyph_blend.h"
#include "graphics/image32.h"
#include "host/device_context.h"

namespace {

// The characters whose glyph sits at the left of its cell rather than centred: the ideographic comma and
// full stop and the two kana voicing signs.
bool KeepsLeft(int character) {
  return character == 0x8141 || character == 0x8142 || character == 0x814A || character == 0x814B;
}

// Anti-aliased through the state's glyph font: its open draw record, or a session of its own.
class GlyphFontPainter : public CharPainter {
 public:
  GlyphFontPainter(Image32* image, const TextState& state, int character)
      : image_(image), state_(state), character_(character) {}

  void Paint(host::DeviceContext*, int x, int y, uint32_t colour) override {
    RECT drawn;
    if (state_.glyphRecord != nullptr)
      state_.glyphFont->DrawChar(state_.glyphRecord, x, y, character_, colour, &drawn);
    else
      state_.glyphFont->DrawCharAt(image_, x, y, character_, colour, 1, &drawn);
    image_->AddDirty(&drawn);
  }

 private:
  Image32* image_;
  const TextState& state_;
  int character_;
};

// Anti-aliased from the grey glyph of the font selected into the image's DC, read once into the image's
// glyph buffer and laid at every position.
class GreyGlyphPainter : public CharPainter {
 public:
  GreyGlyphPainter(Image32* image, int character) : image_(image), character_(character) {}

  void Paint(host::DeviceContext* dc, int x, int y, uint32_t colour) override {
    if (!loaded_) Load(dc);
    if (!drawable_) return;
    const RECT& bounds = image_->Bounds();
    const int64_t left = int64_t{x} + dx_;
    const int64_t top = int64_t{y} + dy_;
    for (int row = 0; row < metrics_.blackBoxY; ++row) {
      const int64_t py = top + row;
      if (py < bounds.top || py >= bounds.bottom) continue;
      const uint8_t* values = image_->GlyphBuffer() + static_cast<ptrdiff_t>(row) * stride_;
      for (int column = 0; column < metrics_.blackBoxX; ++column) {
        const int64_t px = left + column;
        if (values[column] == 0 || px < bounds.left || px >= bounds.right) continue;
        CoverPixel32(image_->PixelAddress(static_cast<int>(px), static_cast<int>(py)), colour,
                     GreyGlyphWeight(values[column]), false);
      }
    }
    const auto clamp = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    const RECT box{clamp(left), clamp(top), clamp(left + metrics_.blackBoxX), clamp(top + metrics_.blackBoxY)};
    image_->AddDirty(&box);
  }

 private:
  // An error, an empty glyph, a box of no height or a glyph larger than the buffer leaves nothing to draw.
  void Load(host::DeviceContext* dc) {
    loaded_ = true;
    host::Font* const font = dc->SelectedFont();
    if (font == nullptr) return;
    const int64_t size = font->GreyGlyph(static_cast<unsigned>(character_), &metrics_, nullptr, 0);
    if (size <= 0 || size > image_->GlyphBufferSize() || metrics_.blackBoxY <= 0 || metrics_.blackBoxX <= 0) return;
    std::fill_n(image_->GlyphBuffer(), size, 0);
    if (font->GreyGlyph(static_cast<unsigned>(character_), &metrics_, image_->GlyphBuffer(),
                        static_cast<size_t>(image_->GlyphBufferSize())) != size)
      return;
    stride_ = static_cast<int>(size / metrics_.blackBoxY) & ~3;
    if (stride_ < metrics_.blackBoxX) return;
    const bool wide = (character_ & 0xFFFF) > 0xFF;
    const int cell = wide ? font->Description().height : font->Description().height / 2;
    dx_ = KeepsLeft(character_) ? 0 : (cell - metrics_.blackBoxX) >> 1;
    dy_ = font->Metrics().ascent - metrics_.origin.y;
    drawable_ = true;
  }

  Image32* image_;
  int character_;
  bool loaded_ = false;
  bool drawable_ = false;
  host::GlyphMetrics metrics_;
  int stride_ = 0;
  int dx_ = 0;
  int dy_ = 0;
};

}  // namespace

int Image32::DrawChar(TextState* state, int character) {
  if ((state->style & TEXT_ANTIALIAS) == 0) return Image::DrawChar(state, character);
  if (state->glyphFont != nullptr) {
    GlyphFontPainter painter(this, *state, character);
    return LayOutChar(this, state, character, painter);
  }
  GreyGlyphPainter painter(this, character);
  return LayOutChar(this, state, character, painter);
}
