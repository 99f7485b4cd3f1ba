/*
 * Fits a client area into a desktop rectangle and maps points and rectangles between the two.
 * FitLetterbox works out the shown rectangle once, and the mapping functions then need only the
 * Letterbox it returns. Going to the client rounds down and going to the desktop rounds up, so a
 * client pixel mapped out and back returns to itself as long as the picture is not shrunk.
 */
#include "host/letterbox.h"

#include <cstdint>

namespace host {
namespace {

// a × b / c rounded down or up, for any signs of a (b and c positive).
int64_t ScaleDown(int64_t a, int64_t b, int64_t c) {
  const int64_t product = a * b;
  // Plain division rounds toward zero, so a negative product is rounded by size and negated: -1 ×
  // 1 / 2 gives -((1 + 2 - 1) / 2) = -1, where truncation would give 0 and pull a pixel in the
  // band into the client area.
  return product >= 0 ? product / c : -((-product + c - 1) / c);
}

int64_t ScaleUp(int64_t a, int64_t b, int64_t c) { return -ScaleDown(-a, b, c); }

int Width(const Rect& r) { return r.right - r.left; }
int Height(const Rect& r) { return r.bottom - r.top; }

}  // namespace

Letterbox FitLetterbox(int client_width, int client_height, const Rect& area) {
  Letterbox box{client_width, client_height, area};
  const int64_t aw = Width(area);
  const int64_t ah = Height(area);
  if (client_width <= 0 || client_height <= 0 || aw <= 0 || ah <= 0) return box;
  // The side that runs out first sets the scale; the other is rounded to the nearest pixel.
  int64_t w = aw;
  int64_t h = ah;
  // Compares the two scales by cross-multiplying, in 64 bits. For 640×480 in 1920×1080, 921600
  // exceeds 691200, so the height is the limit: w becomes 1440 and left is moved by 240.
  if (aw * client_height <= ah * client_width) {
    h = (aw * client_height * 2 + client_width) / (client_width * 2);
  } else {
    w = (ah * client_width * 2 + client_height) / (client_height * 2);
  }
  const int left = area.left + static_cast<int>((aw - w) / 2);
  const int top = area.top + static_cast<int>((ah - h) / 2);
  box.shown = Rect{left, top, left + static_cast<int>(w), top + static_cast<int>(h)};
  return box;
}

Point DesktopToClient(const Letterbox& box, Point desktop) {
  const int w = Width(box.shown);
  const int h = Height(box.shown);
  if (w <= 0 || h <= 0) return Point{desktop.x - box.shown.left, desktop.y - box.shown.top};
  return Point{static_cast<int32_t>(ScaleDown(desktop.x - box.shown.left, box.client_width, w)),
               static_cast<int32_t>(ScaleDown(desktop.y - box.shown.top, box.client_height, h))};
}

Point ClientToDesktop(const Letterbox& box, Point client) {
  if (box.client_width <= 0 || box.client_height <= 0) return Point{box.shown.left + client.x, box.shown.top + client.y};
  return Point{box.shown.left + static_cast<int32_t>(ScaleUp(client.x, Width(box.shown), box.client_width)),
               box.shown.top + static_cast<int32_t>(ScaleUp(client.y, Height(box.shown), box.client_height))};
}

Rect ClientRectToDesktop(const Letterbox& box, const Rect& client) {
  if (box.client_width <= 0 || box.client_height <= 0) return Rect{};
  const int w = Width(box.shown);
  const int h = Height(box.shown);
  // Rounds outwards. With 2 client pixels shown across 3, columns 1 to 2 give 1 to 3, whereas
  // ClientToDesktop would start at 2.
  return Rect{box.shown.left + static_cast<int32_t>(ScaleDown(client.left, w, box.client_width)),
              box.shown.top + static_cast<int32_t>(ScaleDown(client.top, h, box.client_height)),
              box.shown.left + static_cast<int32_t>(ScaleUp(client.right, w, box.client_width)),
              box.shown.top + static_cast<int32_t>(ScaleUp(client.bottom, h, box.client_height))};
}

}  // namespace host
