#pragma once

#include "host/accelerator.h"
#include "host/window_handle.h"

namespace host {
class Menu;
}

// The game's one window, its accelerator table and its menu bar, set when the window opens.
extern host::WindowHandle g_WindowHandle;
extern host::AcceleratorHandle g_Accelerators;
extern host::Menu* g_Menu;
