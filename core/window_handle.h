#pragma once

#include "host/window_handle.h"

// The game's main window; null until it exists. Boxes of the core are owned by it.
extern host::WindowHandle g_WindowHandle;
