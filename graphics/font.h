#pragma once

#include <cstdint>
#include <memory>

#include "core/rect.h"
#include "host/font.h"
#include "host/log_font.h"

class DibImage;
class Image;
namespace host {
class DeviceContext;
}

// An open drawing session of a Font (Font::BeginDraw to Font::EndDraw).
struct FontDrawRecord {
  int mode = 0;  // 0 the target's own text output; 1 and 2 anti-aliased from the four-times rendering
  Image* target = nullptr;
  host::DeviceContext* dc = nullptr;   // the target's, or the glyph canvas's
  host::Font* previous = nullptr;      // what the DC held before
};

// A face at one height, shared by reference count, that draws characters either as the target's plain text
// or anti-aliased: rendered bilevel at four times the size into an 8-bit canvas and reduced by 4 × 4 blocks.
class Font {
 public:
  Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Makes the normal and four-times fonts and the canvas for the face (Shift-JIS, cut to 31 bytes on a
  // character boundary) and height, replacing what was there. A height of 0 or less, or one the fonts or
  // the canvas cannot be made at, answers 0 and leaves the font as it was; else 1.
  int SetFace(const char* face, int height);

  void AddRef() { ++refCount_; }
  // Drops one reference; the last deletes the font. A count already 0 does nothing. Answers the count left.
  int Release();

  // Mode 0 draws through the target's DC in the normal font with a transparent background; modes 1 and 2
  // render into the glyph canvas (32-bit targets only: another target draws nothing).
  void BeginDraw(FontDrawRecord* record, Image* target, int mode);
  void EndDraw(FontDrawRecord* record);
  // Draws the character in its cell at (x, y) (height square for a double-byte character, half as wide for
  // a byte), clipped to the target; *out (when given) := the clipped cell, empty when nothing was drawn.
  void DrawChar(FontDrawRecord* record, int x, int y, int character, uint32_t colour, RECT* out);
  // BeginDraw, DrawChar, EndDraw.
  void DrawCharAt(Image* target, int x, int y, int character, uint32_t colour, int mode, RECT* out);

  const host::LogFont& LogFont() const { return logFont_; }
  host::Font* NormalFont() const { return normal_.get(); }
  host::Font* FourTimesFont() const { return fourTimes_.get(); }
  int RefCount() const { return refCount_; }

 private:
  ~Font();
  void DropCanvas();
  void DrawCovered(FontDrawRecord* record, int x, int y, int character, const RECT& cell, uint32_t colour);

  host::LogFont logFont_;
  std::unique_ptr<DibImage> canvas_;  // 8 bits, grey palette, 4h × 4h; holds one DC lock while it lives
  std::unique_ptr<host::Font> normal_;
  std::unique_ptr<host::Font> fourTimes_;
  int refCount_ = 1;
};
