#pragma once

#include <cstdint>

// The number of the last page started (0 before the first break); save files store it.
extern int32_t g_CurrentPage;

// Nonzero while the scene replay plays a scene: PST and PJP then change nothing.
extern int32_t g_ScenePlayMode;
