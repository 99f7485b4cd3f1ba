#pragma once

#include <cstdint>

// The title screen: -1 show the title again, 0 end the program, 1 start a new game, n >= 2 load save slot
// n - 1 (list index n - 2).
int TitleScreen();

// Set by the title's start button when the player chose to skip the prologue; read by the next game.
extern int32_t g_PrologueSkip;
