/*
 * Holds the selected bitmap, font and text settings, and passes drawing on to the pixel and text
 * routines. Each drawing call builds a new View, so a newly selected bitmap takes effect at once.
 * Without a bitmap, fills and scrolls hand on an empty view and leave the refusal to those
 * routines.
 */
#include "host/device_context.h"

#include "host/text_render.h"

namespace host {

std::unique_ptr<DeviceContext> DeviceContext::CreateMemory() { return std::unique_ptr<DeviceContext>(new DeviceContext); }

// On failure *previous is left unwritten. A null stored there on success can go back only through
// RestoreBitmap, as this method refuses null.
bool DeviceContext::SelectBitmap(Bitmap* bitmap, Bitmap** previous) {
  if (bitmap == nullptr) return false;
  if (previous != nullptr) *previous = bitmap_;
  bitmap_ = bitmap;
  return true;
}

Font* DeviceContext::SelectFont(Font* font) {
  Font* const previous = font_;
  font_ = font;
  return previous;
}

PixelView DeviceContext::View() const {
  if (bitmap_ == nullptr) return PixelView{};
  PixelView view;
  const int height = bitmap_->Height();
  const ptrdiff_t stride = static_cast<ptrdiff_t>(bitmap_->Stride());
  view.width = bitmap_->Width();
  view.height = height < 0 ? -height : height;
  view.bitCount = bitmap_->BitCount();
  // Bottom-up rows (a positive height) keep the top row last in memory.
  view.top = height < 0 ? bitmap_->Bits() : bitmap_->Bits() + stride * (view.height - 1);
  // The pitch leads from a row to the one below it: for 4 bottom-up rows of 8 bytes, top is at
  // offset 24 and the pitch is -8.
  view.pitch = height < 0 ? stride : -stride;
  view.colours = bitmap_->Colours().data();
  view.colourCount = static_cast<int>(bitmap_->Colours().size());
  return view;
}

bool DeviceContext::DrawText(int x, int y, const char* text, size_t length) {
  // The font is checked here because it is dereferenced for the call below.
  if (font_ == nullptr) return false;
  const TextPaint paint{textColour_, backgroundMode_ == BackgroundMode::Opaque, backgroundColour_};
  return RenderText(View(), *font_, x, y, text, length, paint);
}

bool DeviceContext::Fill(const Rect& rect, uint32_t colour) { return FillPixels(View(), rect, colour); }

bool DeviceContext::Scroll(int dx, int dy, const Rect& scroll, const Rect& clip) {
  return ScrollPixels(View(), dx, dy, scroll, clip);
}

}  // namespace host
