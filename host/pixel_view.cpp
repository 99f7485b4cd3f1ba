/*
 * Fills and scrolls pixel rows in place, after cutting each rectangle down to the view so that the
 * loops need no bounds checks of their own. A fill turns its colour into a stored pixel value once
 * and then writes that value to each pixel. A scroll clips its target first and works back from
 * there to the source, which keeps the reads inside the view as well as the writes.
 */
#include "host/pixel_view.h"

#include <algorithm>
#include <cstring>

namespace host {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  // Disjoint rectangles become all zeros. Otherwise one beside the view could keep a valid row
  // range with right less than left, and the width FillPixels casts to size_t would turn huge.
  if (r.right <= r.left || r.bottom <= r.top) return Rect{};
  return r;
}

bool Empty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

Rect Bounds(const PixelView& view) { return Rect{0, 0, view.width, view.height}; }

// Moves a rectangle by (dx, dy) in 64 bits and clamps it back, so that no offset overflows.
Rect Offset(const Rect& r, int dx, int dy) {
  const auto clamp = [](int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
  };
  return Rect{clamp(int64_t{r.left} + dx), clamp(int64_t{r.top} + dy), clamp(int64_t{r.right} + dx),
              clamp(int64_t{r.bottom} + dy)};
}

int NearestColourIndex(const PixelView& view, uint32_t colour) {
  // The two layouts differ: a COLORREF has red in its low byte, while a colour table entry has
  // blue there and red in bits 16 to 23.
  const int red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
  int best = 0;
  int best_distance = INT32_MAX;
  for (int i = 0; i < view.colourCount; ++i) {
    const uint32_t entry = view.colours[i];
    const int dr = static_cast<int>((entry >> 16) & 0xFF) - red;
    const int dg = static_cast<int>((entry >> 8) & 0xFF) - green;
    const int db = static_cast<int>(entry & 0xFF) - blue;
    const int distance = dr * dr + dg * dg + db * db;
    // The strict comparison keeps the first of equally near entries. The largest distance, 3 * 255
    // * 255 = 195075, fits an int easily.
    if (distance < best_distance) {
      best = i;
      best_distance = distance;
      if (distance == 0) break;
    }
  }
  return best;
}

}  // namespace

bool PixelView::Drawable() const {
  if (top == nullptr || width <= 0 || height <= 0) return false;
  switch (bitCount) {
    // An index is stored in one byte, hence the limit of 256 entries.
    case 8: return colours != nullptr && colourCount > 0 && colourCount <= 256;
    case 16: case 32: return true;
    default: return false;
  }
}

uint32_t PixelValueOf(const PixelView& view, uint32_t colour) {
  if (!view.Drawable()) return 0;
  const uint32_t red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
  switch (view.bitCount) {
    case 8: return static_cast<uint32_t>(NearestColourIndex(view, colour));
    // Keeps the top five bits of each channel: pure red, 0x000000FF, gives 31 << 10 = 0x7C00.
    case 16: return (red >> 3) << 10 | (green >> 3) << 5 | blue >> 3;
    default: return red << 16 | green << 8 | blue;
  }
}

// Checks neither the position nor the depth, so callers clip and test Drawable first; a depth
// other than 8 or 16 writes four bytes.
void StorePixel(const PixelView& view, int x, int y, uint32_t value) {
  uint8_t* row = view.Row(y);
  switch (view.bitCount) {
    case 8: row[x] = static_cast<uint8_t>(value); break;
    case 16: {
      const uint16_t v = static_cast<uint16_t>(value);
      std::memcpy(row + 2 * static_cast<size_t>(x), &v, 2);
      break;
    }
    default: std::memcpy(row + 4 * static_cast<size_t>(x), &value, 4); break;
  }
}

bool FillPixels(const PixelView& view, const Rect& rect, uint32_t colour) {
  if (!view.Drawable()) return false;
  const Rect area = Intersect(rect, Bounds(view));
  const uint32_t value = PixelValueOf(view, colour);
  for (int y = area.top; y < area.bottom; ++y) {
    if (view.bitCount == 8) {
      std::memset(view.Row(y) + area.left, static_cast<int>(value), static_cast<size_t>(area.right - area.left));
      continue;
    }
    for (int x = area.left; x < area.right; ++x) StorePixel(view, x, y, value);
  }
  return true;
}

bool ScrollPixels(const PixelView& view, int dx, int dy, const Rect& scroll, const Rect& clip) {
  if (!view.Drawable()) return false;
  const Rect source = Intersect(scroll, Bounds(view));
  // With a view 100 wide, a full scroll and dx = 10, the moved source is 10 to 110 and the target
  // is cut to 10 to 100, which reads from columns 0 to 90.
  const Rect target = Intersect(Intersect(Offset(source, dx, dy), clip), Bounds(view));
  if (Empty(target)) return true;
  const size_t bytes = static_cast<size_t>(view.bitCount / 8);
  const size_t span = static_cast<size_t>(target.right - target.left) * bytes;
  const size_t to_column = static_cast<size_t>(target.left) * bytes;
  const size_t from_column = static_cast<size_t>(target.left - dx) * bytes;
  // Rows go in the order that reads each source row before the move overwrites it.
  const int rows = target.bottom - target.top;
  for (int i = 0; i < rows; ++i) {
    // Moving down by 1 must copy row 1 to row 2 before row 0 lands on row 1, so it starts at the
    // bottom; moving up starts at the top. With dy = 0 a row overlaps itself, which memmove
    // allows.
    const int y = dy > 0 ? target.bottom - 1 - i : target.top + i;
    std::memmove(view.Row(y) + to_column, view.Row(y - dy) + from_column, span);
  }
  return true;
}

}  // namespace host
