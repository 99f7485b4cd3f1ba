#pragma once

#include <cstdint>

// Set by the command-line option -D: 1, or 2 for "-D2"; 0 without it. The debug window's jump works only
// while it is nonzero.
extern int32_t g_DebugMode;
