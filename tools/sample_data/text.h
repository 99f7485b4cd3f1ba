#pragma once

#include <memory>
#include <string>

#include "host/font.h"
#include "tools/sample_data/canvas.h"

// Lettering for the pictures: Shift-JIS text (the builder's string literals are Shift-JIS) in an installed
// Japanese face, anti-aliased. One face is used by one thread.
class TextFace {
 public:
  enum class Style { kMincho, kGothic };

  // Throws std::runtime_error when the face is not installed.
  TextFace(Style style, int height);

  int Height() const { return height_; }
  int Width(const std::string& text);
  // The text with the top-left corner of its first character cell at (x, y); lines break at "\n".
  void Draw(Canvas& canvas, float x, float y, const std::string& text, Rgba colour);
  void DrawCentred(Canvas& canvas, float centre_x, float y, const std::string& text, Rgba colour);
  // Drawn twice more in a darker colour below and to the right, for text over pictures.
  void DrawShadowed(Canvas& canvas, float x, float y, const std::string& text, Rgba colour, Rgba shadow);

 private:
  std::unique_ptr<host::Font> font_;
  int height_ = 0;
};
