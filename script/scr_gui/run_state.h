#pragma once

#include <cstdint>

// What the settings dialogs changed for the running game to notice: each bit is set by the dialog and
// cleared by the part of the game that applies it.
constexpr int32_t RUNSTATE_DISPLAYSPEED = 0x2;  // the drawing mode
constexpr int32_t RUNSTATE_TEXTSKIP1 = 0x4;     // "skip stops at unread"
constexpr int32_t RUNSTATE_TEXTSKIP2 = 0x8;     // "a choice cancels skip"
constexpr int32_t RUNSTATE_FONT = 0x10;         // the text font: windows that print take the new face
extern int32_t g_RunState;

// The message windows' callback after each character: throws ScriptException SCRIPTEXC_ABORT while the font
// change waits to be applied, so that the text in progress starts over in the new font. The word is unused.
void CheckAbort(intptr_t word);
