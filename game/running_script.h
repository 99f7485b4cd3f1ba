#pragma once

class GameScript;

// The script of the game that runs; null between games.
extern GameScript* g_GameScript;
