#include "host/gtk/gtk_present.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstring>

#include "host/gtk/gtk_window.h"

namespace host {
namespace gtk {
namespace {

// The retained image, of the client size: colour bytes only, so the program's fourth byte (its
// transparency, not an alpha) never reaches the screen.
cairo_surface_t* FrameOf(GtkWindowRecord& record, int width, int height) {
  if (record.frame != nullptr && (cairo_image_surface_get_width(record.frame) != width ||
                                  cairo_image_surface_get_height(record.frame) != height)) {
    cairo_surface_destroy(record.frame);
    record.frame = nullptr;
  }
  if (record.frame == nullptr) {
    record.frame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    // Black until presented, as the display is after its first clear.
    cairo_t* cr = cairo_create(record.frame);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
  }
  return record.frame;
}

}  // namespace

void PresentFrame(WindowHandle window, const PixelView& frame, const Rect& rect) {
  GtkWindowRecord* record = RecordOf(window);
  const NativeWindow* native = WindowRecord(window);
  if (record == nullptr || native == nullptr || frame.bitCount != 32) return;
  const int width = native->rect.right - native->rect.left;
  const int height = native->rect.bottom - native->rect.top;
  if (width <= 0 || height <= 0) return;
  cairo_surface_t* surface = FrameOf(*record, width, height);
  const Rect area{std::max(rect.left, 0), std::max(rect.top, 0),
                  std::min({rect.right, frame.width, cairo_image_surface_get_width(surface)}),
                  std::min({rect.bottom, frame.height, cairo_image_surface_get_height(surface)})};
  if (area.right <= area.left || area.bottom <= area.top) return;

  cairo_surface_flush(surface);
  uint8_t* pixels = cairo_image_surface_get_data(surface);
  const ptrdiff_t stride = cairo_image_surface_get_stride(surface);
  // Cairo's RGB24 word holds red, green and blue over an ignored byte: in memory the frame's own order.
  const size_t bytes = static_cast<size_t>(area.right - area.left) * 4;
  for (int y = area.top; y < area.bottom; ++y)
    std::memcpy(pixels + stride * y + area.left * 4, frame.Row(y) + area.left * 4, bytes);
  cairo_surface_mark_dirty_rectangle(surface, area.left, area.top, area.right - area.left, area.bottom - area.top);
  QueueOwnRedraw(window, area);
}

}  // namespace gtk
}  // namespace host
