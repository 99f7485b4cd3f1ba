#pragma once

#include <cstdint>

// The list index (0-98) of the save slot that the load request asked for.
extern int32_t g_LoadSlot;
