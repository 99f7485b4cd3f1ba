#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/log_font.h"
#include "host/rect.h"

// A font made from the fields its caller fills, resolved to an installed face through fontconfig and
// rendered with FreeType. Characters are Shift-JIS codes: a byte, or lead byte × 256 + trail byte.
//
// The height is the character cell's: the cell is the face's ascender plus descender scaled to it, so a
// Japanese face fills a square of height × height with a full-width character. "ＭＳ 明朝" and
// "ＭＳ ゴシック" stand for IPAMincho and IPAGothic where no face of that name is installed; a name
// that matches nothing gets the face fontconfig likes best for the fields. Weight and italic choose among
// installed faces; neither is synthesised.
namespace host {

struct TextMetrics {
  int height = 0;
  int ascent = 0;   // from the cell's top to the baseline
  int descent = 0;  // height - ascent
};

struct GlyphMetrics {
  int blackBoxX = 0;  // the size of the smallest box holding the glyph's pixels; 0 × 0 for an empty glyph
  int blackBoxY = 0;
  Point origin;       // the box's top-left corner from the pen on the baseline, y counted upwards
  int cellIncX = 0;   // the advance
  int cellIncY = 0;
};

// A bilevel glyph as text drawing lays it: bit per pixel, one byte per pixel in rows top-down.
struct BilevelGlyph {
  int left = 0;  // from the pen to the first column
  int top = 0;   // from the baseline up to the first row
  int width = 0;
  int rows = 0;
  int advance = 0;
  std::vector<uint8_t> pixels;  // width × rows, 1 where the glyph is
};

class Font {
 public:
  static constexpr int kMaxHeight = 2048;

  // Null for a height below 1 or above kMaxHeight, or when no face can be had.
  static std::unique_ptr<Font> Create(const LogFont& description);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The fields the font was made from.
  const LogFont& Description() const { return description_; }
  // The face it resolved to (UTF-8) and its file, for a toolkit that draws with the same face.
  const std::string& FamilyName() const { return family_; }
  const std::string& FilePath() const { return file_; }
  const TextMetrics& Metrics() const { return metrics_; }

  // The grey bitmap of the character in levels 0 to 64, rows top-down and padded to 4 bytes, with its
  // metrics. Answers the bitmap's size in bytes (0 for a glyph without pixels); with a buffer of at least
  // that size also fills it. -1 when the character cannot be rendered or the buffer is too small.
  int64_t GreyGlyph(unsigned character, GlyphMetrics* metrics, uint8_t* buffer, size_t capacity);

  // The character's bilevel glyph, the one text is drawn with; null when it cannot be rendered. Valid until
  // the next call.
  const BilevelGlyph* Bilevel(unsigned character);

 private:
  struct Face;

  Font() = default;

  LogFont description_;
  std::string family_;
  std::string file_;
  TextMetrics metrics_;
  std::unique_ptr<Face> face_;
};

}  // namespace host
