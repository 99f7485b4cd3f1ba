#pragma once

#include "host/window_handle.h"

class Display;
class GroupNode;
class Screen;

// Made when the system starts, before any frame runs, and kept until it ends.
extern Display* g_Display;   // the display of the window
extern GroupNode* g_RootNode;  // the root of the display tree, drawn by every frame
extern Screen* g_Screen;     // the canvas over the whole window, under the root
// Where painted frames go: the main window's drawing surface, which on this host is the window itself.
extern host::WindowHandle g_WindowDC;
