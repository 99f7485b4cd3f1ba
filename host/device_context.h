#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "host/bitmap.h"
#include "host/pixel_view.h"
#include "host/rect.h"

// A memory device context: the place GDI-style drawing goes, into the bitmap selected into it. A new one
// holds no bitmap and no font, draws text in black and with a transparent background. It does not own what
// is selected: the holder deselects before the bitmap or the font goes.
namespace host {

class Font;

enum class BackgroundMode { Transparent, Opaque };

class DeviceContext {
 public:
  // A context compatible with the screen, with nothing selected; null when the system has none to give.
  static std::unique_ptr<DeviceContext> CreateMemory();

  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  // Makes the bitmap the one drawing goes to and stores the one it replaces (null for none) in *previous.
  // Selecting no bitmap fails and changes nothing.
  bool SelectBitmap(Bitmap* bitmap, Bitmap** previous);
  // Puts back what an earlier SelectBitmap replaced; null leaves the context without a bitmap.
  void RestoreBitmap(Bitmap* previous) { bitmap_ = previous; }
  Bitmap* SelectedBitmap() const { return bitmap_; }

  // Text: the font it is drawn in (none: text draws nothing), its colour, and whether each character cell is
  // filled with the background colour first. Colours are COLORREF values, 0x00BBGGRR. SelectFont answers
  // the font it replaces.
  Font* SelectFont(Font* font);
  Font* SelectedFont() const { return font_; }
  void SetTextColour(uint32_t colour) { textColour_ = colour; }
  void SetBackgroundMode(BackgroundMode mode) { backgroundMode_ = mode; }
  void SetBackgroundColour(uint32_t colour) { backgroundColour_ = colour; }

  // Drawing into the selected bitmap, clipped to it (host/text_render.h, host/pixel_view.h). Each answers
  // false without a bitmap of 8, 16 or 32 bits, and text also without a font.
  bool DrawText(int x, int y, const char* text, size_t length);
  bool Fill(const Rect& rect, uint32_t colour);
  bool Scroll(int dx, int dy, const Rect& scroll, const Rect& clip);
  // The selected bitmap as drawing addresses it, rows top-down; an empty view without one.
  PixelView View() const;

 private:
  DeviceContext() = default;

  Bitmap* bitmap_ = nullptr;
  Font* font_ = nullptr;
  uint32_t textColour_ = 0;
  BackgroundMode backgroundMode_ = BackgroundMode::Transparent;
  uint32_t backgroundColour_ = 0xFFFFFF;
};

}  // namespace host
