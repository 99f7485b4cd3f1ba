#pragma once

#include "host/accelerator.h"
#include "host/window_handle.h"

// The game's one window and its accelerator table, set when the window opens.
extern host::WindowHandle g_WindowHandle;
extern host::AcceleratorHandle g_Accelerators;
