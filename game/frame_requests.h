#pragma once

#include <cstdint>

// The words the window procedure writes for the next frame to act on.

// What the player asked of the story from the menu; consumed by the first frame that sees it.
constexpr int32_t MENUREQ_NONE = 0;
constexpr int32_t MENUREQ_TITLE = 1;  // back to the title
constexpr int32_t MENUREQ_LOAD = 2;   // load the slot in g_LoadSlot
constexpr int32_t MENUREQ_BACK = 3;   // step back
extern int32_t g_MenuRequest;

// The close box was confirmed: every frame from now on ends the program. Never cleared.
extern int32_t g_QuitRequest;
// 1 while the program is the active one (initially 1); while 0 the frame waits and nothing advances.
extern int32_t g_AppActive;
// A character message arrived since the last frame.
extern int32_t g_CharTyped;
// Paint every n-th frame: 1, 2, 4, 8 or 16; 0 measures each painted frame and skips as many frames as its
// drawing took 16 ms.
extern int32_t g_DrawSpeed;
