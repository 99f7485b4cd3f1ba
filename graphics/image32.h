#pragma once

#include <cstdint>
#include <memory>

#include "graphics/image.h"

// 32 bits a pixel, bytes blue, green, red, transparency (0 opaque, 255 fully transparent): 0xTTRRGGBB.
// Carries the buffer that anti-aliased character drawing renders glyphs into.
class Image32 : public Image {
 public:
  static constexpr int kGlyphBufferSize = 4096;

  Image32() : Image(32) {}

  // Takes 32-bit sources, and 16-bit ones widened (Pixel16To32) on the way.
  int Blit(int x, int y, Image* source, const RECT* sourceRect, const RECT* clip,
           const BlitParams* params) override;
  // Sizes of 0 or less draw nothing; a 16-bit source is widened first.
  void BlitScaled(const RECT* destination, Image* source, const RECT* sourceRect) override;
  void FillRect(const RECT* rect, uint32_t colour, int opacity) override;
  void SetOpacity(const RECT* rect, int opacity) override;
  // With the style's anti-aliasing bit, glyphs blended in: from the state's glyph font when it has one,
  // else from the grey glyph of the DC's font, read into the glyph buffer. Without it, text output.
  int DrawChar(TextState* state, int character) override;

  uint8_t* GlyphBuffer() const { return glyphBuffer_.get(); }
  int GlyphBufferSize() const { return glyphBufferSize_; }

 private:
  std::unique_ptr<uint8_t[]> glyphBuffer_ = std::make_unique<uint8_t[]>(kGlyphBufferSize);
  int glyphBufferSize_ = kGlyphBufferSize;
};
