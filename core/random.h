#pragma once

#include <cstdint>

// The script's random numbers, 0..32767: the classic linear congruential generator from state 1, shared by
// every caller and every thread.
int Random();

// Test seam: sets the generator's state (1 is the state at program start).
void SetRandomState(uint32_t state);
