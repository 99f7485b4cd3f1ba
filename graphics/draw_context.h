#pragma once

#include "core/rect.h"
#include "host/window_handle.h"

class Image;

// The record handed down every Node::Draw of one frame. The frame step makes it with the window the frame
// is presented to and the display's window copy flag; the Screen fills in its target image and, for each
// rectangle it repaints, the clip.
struct DrawContext {
  int window_copy = 1;                   // the display's: while set, painted rectangles go to the window
  Image* target = nullptr;               // the image the pixels go to
  host::WindowHandle window = nullptr;   // where painted rectangles are presented (host/present.h)
  RECT clip{};                           // the part of the target this pass may change
};
