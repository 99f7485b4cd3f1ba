/*
 * Holds the single definition of the window handle that other code shares.
 */
#include "core/window_handle.h"

host::WindowHandle g_WindowHandle = nullptr;
