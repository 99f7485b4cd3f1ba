/*
 * Measures Shift-JIS text and blends it into a canvas, one grey glyph bitmap at a time, all from a
 * single font. Measuring and drawing walk the characters through the same loop and advance by the
 * same cell width, so a measured width matches what is drawn; change both together.
 */
#include "tools/sample_data/text.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/sjis.h"

namespace {

// Calls each(character code, byte offset) for the characters of text.
template <typename Each>
void ForEachCharacter(const std::string& text, Each each) {
  for (size_t i = 0; i < text.size();) {
    const size_t size = SjisCharSize(text.data(), i, text.size());
    const auto lead = static_cast<unsigned char>(text[i]);
    // A double-byte character is passed with its lead byte on top: 0x82 0xA0 becomes 0x82A0.
    each(size == 2 ? lead << 8 | static_cast<unsigned char>(text[i + 1]) : lead);
    i += size;
  }
}

}  // namespace

TextFace::TextFace(Style style, int height) : height_(height) {
  host::LogFont description;
  description.height = height;
  description.charSet = host::kShiftJisCharset;
  description.pitchAndFamily = host::kFixedPitch;
  const std::string face = style == Style::kMincho ? "ＭＳ 明朝" : "ＭＳ ゴシック";
  // copy writes no terminator, so the last byte of the field is kept out of its reach.
  face.copy(description.faceName, sizeof description.faceName - 1);
  font_ = host::Font::Create(description);
  if (!font_) throw std::runtime_error("no Japanese face installed for the sample pictures");
}

int TextFace::Width(const std::string& text) {
  int width = 0, line = 0;
  ForEachCharacter(text, [&](unsigned code) {
    if (code == '\n') {
      line = 0;
      return;
    }
    host::GlyphMetrics metrics;
    // A null buffer asks for the metrics alone; a glyph that fails adds no width, just as Draw
    // skips it without moving the pen.
    if (font_->GreyGlyph(code, &metrics, nullptr, 0) >= 0) line += metrics.cellIncX;
    width = std::max(width, line);
  });
  return width;
}

void TextFace::Draw(Canvas& canvas, float x, float y, const std::string& text, Rgba colour) {
  const int ascent = font_->Metrics().ascent;
  float pen_x = x, top = y;
  std::vector<uint8_t> bits;
  ForEachCharacter(text, [&](unsigned code) {
    if (code == '\n') {
      pen_x = x;
      top += height_ * 1.4f;
      return;
    }
    host::GlyphMetrics metrics;
    const int64_t size = font_->GreyGlyph(code, &metrics, nullptr, 0);
    if (size < 0) return;
    bits.resize(static_cast<size_t>(size));
    font_->GreyGlyph(code, &metrics, bits.data(), bits.size());
    // Glyph rows are padded to four bytes: a box 13 pixels wide has a stride of 16.
    const size_t stride = (static_cast<size_t>(metrics.blackBoxX) + 3) & ~size_t{3};
    const int left = static_cast<int>(std::lround(pen_x)) + metrics.origin.x;
    // origin.y counts up from the baseline: with an ascent of 20 and an origin.y of 17 the bitmap
    // starts 3 rows below the top.
    const int row0 = static_cast<int>(std::lround(top)) + ascent - metrics.origin.y;
    for (int row = 0; row < metrics.blackBoxY; ++row) {
      for (int column = 0; column < metrics.blackBoxX; ++column) {
        const uint8_t level = bits[row * stride + column];
        if (level != 0) canvas.Blend(left + column, row0 + row, colour, level / 64.0f);
      }
    }
    pen_x += metrics.cellIncX;
  });
}

void TextFace::DrawCentred(Canvas& canvas, float centre_x, float y, const std::string& text, Rgba colour) {
  // Of several lines the widest is centred, and the others share its left edge.
  Draw(canvas, centre_x - Width(text) / 2.0f, y, text, colour);
}

void TextFace::DrawShadowed(Canvas& canvas, float x, float y, const std::string& text, Rgba colour, Rgba shadow) {
  // The farthest copy goes first, so that the text itself ends on top.
  Draw(canvas, x + 2, y + 2, text, shadow);
  Draw(canvas, x + 1, y + 1, text, shadow);
  Draw(canvas, x, y, text, colour);
}
