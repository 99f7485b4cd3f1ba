#pragma once

#include <cstdint>

#include "host/window_handle.h"

// A box captioned "DirectDraw Initialize" with OK only, its text cut to 127 bytes; answers the result.
uint32_t DisplayMessage(host::WindowHandle owner, uint32_t result, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
