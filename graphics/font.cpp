/*
 * Draws characters of one face in two ways: as plain text on the target's DC, or from a four-times
 * rendering reduced to coverage weights. SetFace builds the fonts and the canvas; after it, each
 * session runs BeginDraw, any number of DrawChar calls, then EndDraw. The record carries the mode,
 * the target and the DC between these calls, and a null DC in it turns the later ones into no-ops.
 * Anti-aliased sessions share the font's single canvas, whose content lasts for one character
 * only.
 */
#include "graphics/font.h"

#include <cstring>

#include "core/sjis.h"
#include "graphics/dib_image.h"
#include "graphics/glyph_blend.h"
#include "graphics/image.h"
#include "host/device_context.h"

namespace {

constexpr uint32_t kCanvasInk = 0x0F0F0F;  // RGB(15, 15, 15): sixteen canvas pixels of it sum to 240

host::LogFont DefaultLogFont() {
  host::LogFont font;
  font.height = 16;
  font.weight = host::kFontWeightNormal;
  font.charSet = host::kDefaultCharset;
  font.pitchAndFamily = host::kFixedPitch;
  SjisCopy(font.faceName, sizeof font.faceName, "ＭＳ 明朝");
  return font;
}

// The character's bytes as text output takes them: one below 256, else the high byte first.
size_t CharBytes(int character, char bytes[2]) {
  if ((character & 0xFFFF) > 0xFF) {
    bytes[0] = static_cast<char>(character >> 8);
    bytes[1] = static_cast<char>(character);
    return 2;
  }
  bytes[0] = static_cast<char>(character);
  return 1;
}

}  // namespace

Font::Font() : logFont_(DefaultLogFont()) {}

// The body runs before the members are destroyed, so the canvas DC lets go of its font while that
// font still exists.
Font::~Font() { DropCanvas(); }

void Font::DropCanvas() {
  if (!canvas_) return;
  if (host::DeviceContext* dc = canvas_->GetDC()) {  // an extra lock, only to reach the DC
    dc->SelectFont(nullptr);
    canvas_->ReleaseDC();
  }
  canvas_.reset();
}

int Font::SetFace(const char* face, int height) {
  if (height <= 0) return 0;
  host::LogFont fields = logFont_;
  SjisCopy(fields.faceName, sizeof fields.faceName, face != nullptr ? face : "");
  fields.height = height * 4;
  std::unique_ptr<host::Font> four_times = host::Font::Create(fields);
  // Set back to the plain height last, because these fields are stored as logFont_, from which
  // DrawChar takes the cell size.
  fields.height = height;
  std::unique_ptr<host::Font> normal = host::Font::Create(fields);
  auto canvas = std::make_unique<DibImage>(8);
  // Everything is built in locals first, so a failure leaves the members as they were. GetDC comes
  // last and takes the lock the canvas then keeps. At height 16 the canvas is 64 × 64, one
  // double-byte cell at four times the size.
  if (!four_times || !normal || !canvas->Create(4 * height, 4 * height) || canvas->GetDC() == nullptr) return 0;

  // This must come before the assignments below, which free the old fonts, so that the old canvas
  // DC no longer has one selected.
  DropCanvas();
  canvas_ = std::move(canvas);
  normal_ = std::move(normal);
  fourTimes_ = std::move(four_times);
  logFont_ = fields;
  return 1;
}

// The count starts at 1 for the creator. After the call that drops the last reference the object
// is gone, so the caller must not touch it again.
int Font::Release() {
  if (refCount_ == 0) return 0;
  if (--refCount_ > 0) return refCount_;
  delete this;
  return 0;
}

void Font::BeginDraw(FontDrawRecord* record, Image* target, int mode) {
  *record = FontDrawRecord{};
  record->mode = mode;
  record->target = target;
  if (mode == 0) {
    record->dc = target != nullptr ? target->GetDC() : nullptr;
    if (record->dc == nullptr) return;
    record->previous = record->dc->SelectFont(normal_.get());
    record->dc->SetBackgroundMode(host::BackgroundMode::Transparent);
    return;
  }
  record->dc = canvas_ ? canvas_->GetDC() : nullptr;
  if (record->dc == nullptr) return;
  record->previous = record->dc->SelectFont(fourTimes_.get());
  record->dc->SetBackgroundMode(host::BackgroundMode::Opaque);
  record->dc->SetBackgroundColour(0);
  record->dc->SetTextColour(kCanvasInk);
}

void Font::EndDraw(FontDrawRecord* record) {
  if (record->dc == nullptr) return;
  record->dc->SelectFont(record->previous);
  if (record->mode == 0)
    record->target->ReleaseDC();
  else
    canvas_->ReleaseDC();
  // With the DC cleared, a second EndDraw on the same record neither restores a font nor releases
  // a lock again.
  record->dc = nullptr;
  record->previous = nullptr;
}

void Font::DrawChar(FontDrawRecord* record, int x, int y, int character, uint32_t colour, RECT* out) {
  if (out != nullptr) *out = RECT{};
  if (record->dc == nullptr || record->target == nullptr) return;
  Image* const target = record->target;
  const int h = logFont_.height;
  const bool wide = (character & 0xFFFF) > 0xFF;
  // At height 16 a double-byte character gets a 16 × 16 cell and a single byte 8 × 16.
  const RECT full{x, y, x + (wide ? h : h / 2), y + h};
  const int target_height = target->GetHeight() < 0 ? -target->GetHeight() : target->GetHeight();
  RECT cell;
  if (!IntersectRect(cell, full, RECT{0, 0, target->GetWidth(), target_height})) return;

  if (record->mode == 0) {
    char bytes[2];
    const size_t length = CharBytes(character, bytes);
    record->dc->SetTextColour(colour);
    record->dc->DrawText(cell.left, cell.top, bytes, length);
  } else {
    // Returning here skips the assignment at the end, so *out stays empty.
    if (target->GetBitCount() != 32) return;
    DrawCovered(record, x, y, character, cell, colour);
  }
  if (out != nullptr) *out = cell;
}

// Renders the character at four times the size into the canvas and lays each pixel's coverage, the sum of
// its 4 × 4 block, over the target's pixel.
void Font::DrawCovered(FontDrawRecord* record, int x, int y, int character, const RECT& cell, uint32_t colour) {
  const int side = canvas_->GetWidth();
  // The canvas is reused for each character, and leftover ink would count towards this one's
  // coverage.
  record->dc->Fill(host::Rect{0, 0, side, side}, 0);
  char bytes[2];
  record->dc->DrawText(0, 0, bytes, CharBytes(character, bytes));

  const ptrdiff_t pitch = canvas_->GetPitch();
  const bool over_transparency = record->mode == 1;
  for (int py = cell.top; py < cell.bottom; ++py) {
    uint8_t* pixel = record->target->PixelAddress(cell.left, py);
    for (int px = cell.left; px < cell.right; ++px, pixel += 4) {
      // Offsets are taken from x and y, not from the clipped cell: with x at -3, the first visible
      // column 0 reads canvas column 12, so the glyph is cut rather than shifted.
      const int coverage = BlockCoverage(canvas_->PixelAddress(4 * (px - x), 4 * (py - y)), pitch);
      if (coverage != 0) CoverPixel32(pixel, colour, coverage, over_transparency);
    }
  }
}

void Font::DrawCharAt(Image* target, int x, int y, int character, uint32_t colour, int mode, RECT* out) {
  FontDrawRecord record;
  BeginDraw(&record, target, mode);
  DrawChar(&record, x, y, character, colour, out);
  EndDraw(&record);
}
