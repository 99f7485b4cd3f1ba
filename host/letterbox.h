#pragma once

#include "host/rect.h"

// Where a window's client area shows on the desktop. Windowed it shows pixel for pixel; in full screen the
// whole frame is scaled to fit the monitor, keeping its shape, centred, with black bands where the shapes
// differ. Positions map both ways; a position in a band lies outside the client area.
namespace host {

struct Letterbox {
  int client_width = 0;
  int client_height = 0;
  Rect shown;  // the desktop pixels the client area covers
};

// The client area fitted into `area` (its own size: pixel for pixel).
Letterbox FitLetterbox(int client_width, int client_height, const Rect& area);

// The client pixel a desktop pixel shows.
Point DesktopToClient(const Letterbox& box, Point desktop);
// The first desktop pixel that shows the client pixel.
Point ClientToDesktop(const Letterbox& box, Point client);
// The desktop pixels that show any part of the client rectangle.
Rect ClientRectToDesktop(const Letterbox& box, const Rect& client);

}  // namespace host
