#pragma once

#include <cstdint>

// Waits for the player, one StepFrame per turn. Mode bit 0: end on a click (INPUT_TRIGGER pressed); mode bit
// 1: end while a skip key is held (INPUT_HOLDSKIP down). When a wait ends, g_Input's pressed word holds every
// press made during it.
constexpr int kWaitClick = 1;
constexpr int kWaitSkipKey = 2;

// frames 0: until a click (mode 0 or bit 0) or a held skip key (bit 1); with bit 0 then also until the click
// is let go. frames > 0: the same tests without the release, mode 0 testing nothing, and 0 after that many
// frames. Answers the pressed word of the click, the down word of the skip key, or 0.
uint32_t WaitInput(int frames, int mode);

// 0 ms is WaitInput (0, mode). Otherwise until a click (bit 0), a held skip key (bit 1) or the time has passed
// (answering 0); mode 0 waits the time out whatever is pressed. No wait for the release.
uint32_t WaitInputTimeout(uint32_t milliseconds, int mode);

// Until a click, then until it is let go; answers the pressed word of the click. Then, while anything at all
// is held, more frames, whose presses g_Input then no longer gathers.
uint32_t WaitClick();
