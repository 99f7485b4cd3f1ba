/*
 * Draws straight into the pixels of a dialog's picture control and then invalidates it, since
 * writing to the memory alone does not make the control repaint.
 */
#include "script/scr_gui/dialog_picture.h"

#include <cstring>

#include "graphics/image.h"
#include "host/pixel_view.h"

void FillDialogPicture(host::DialogHandle dialog, int id, uint32_t colour) {
  const host::PixelView view = host::GetDialogItemPixels(dialog, id);
  host::FillPixels(view, host::Rect{0, 0, view.width, view.height}, colour);
  host::InvalidateDialogItem(dialog, id);
}

void StretchToDialogPicture(host::DialogHandle dialog, int id, const Image& image) {
  const host::PixelView view = host::GetDialogItemPixels(dialog, id);
  const int width = image.GetWidth();
  // The height may come negative; only its size matters for scaling.
  const int height = image.GetHeight() < 0 ? -image.GetHeight() : image.GetHeight();
  if (image.GetBitCount() != 32 || width <= 0 || height <= 0 || view.bitCount != 32) return;
  for (int y = 0; y < view.height; ++y) {
    // Nearest pixel, rounded down: for an image 600 high in a control 150 high, row 10 reads row
    // 40. The 64-bit product cannot overflow, and y below view.height keeps the result below
    // height.
    const int from_y = static_cast<int>(int64_t{y} * height / view.height);
    uint8_t* out = view.Row(y);
    for (int x = 0; x < view.width; ++x, out += 4) {
      const uint8_t* in = image.PixelAddress(static_cast<int>(int64_t{x} * width / view.width), from_y);
      std::memcpy(out, in, 3);
      out[3] = 0;
    }
  }
  host::InvalidateDialogItem(dialog, id);
}

void FrameDialogPicture(host::DialogHandle dialog, int id) {
  const host::PixelView view = host::GetDialogItemPixels(dialog, id);
  const uint32_t black = host::MakeColourRef(0, 0, 0);
  host::FillPixels(view, host::Rect{0, 0, view.width, 1}, black);
  // Rectangles exclude their right and bottom edges, so height - 1 to height is exactly the last
  // row.
  host::FillPixels(view, host::Rect{0, view.height - 1, view.width, view.height}, black);
  host::FillPixels(view, host::Rect{0, 0, 1, view.height}, black);
  host::FillPixels(view, host::Rect{view.width - 1, 0, view.width, view.height}, black);
  host::InvalidateDialogItem(dialog, id);
}
