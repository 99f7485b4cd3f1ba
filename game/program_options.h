#pragma once

#include <cstdint>

// What the command-line options (and the "Options" setting) asked for this run; 0 without them.
extern int32_t g_SelectDriver;  // --SELDRIVER: the player chooses the display device
extern int32_t g_UseArchives;   // -A: the packs even when loose script files exist
// -D: 1, or 2 for "-D2": the debug menu; the debug window's jump works only while it is nonzero.
extern int32_t g_DebugMode;
extern int32_t g_NoMmx;         // -M: the fast blend routines off
extern int32_t g_SoundEnabled;  // 1; -S: 0, no sound device is opened
