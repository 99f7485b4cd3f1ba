#pragma once

#include "host/pixel_view.h"
#include "host/rect.h"
#include "host/window_handle.h"

namespace host {
namespace gtk {

// Presents a rectangle of a 32-bit frame (blue, green, red and a byte not shown) to the window: copied now
// into the window's retained image, that rectangle redrawn from it. The rectangle lies inside the frame;
// what falls outside the client area is dropped.
void PresentFrame(WindowHandle window, const PixelView& frame, const Rect& rect);

}  // namespace gtk
}  // namespace host
