#pragma once

#include <cstdint>

#include "host/dialog.h"

// The procedures of the game's dialogs (resources/sorvind.res), each with what it is opened with.

// 110: a SaveLoadParams*; ends with the chosen list index or -1.
intptr_t SaveLoadDialogProc(host::DialogHandle dialog, uint32_t message, uintptr_t wparam, intptr_t lparam);
// 112: ends with 1 after the close button, -1 after Escape; both keep the typed flag number.
intptr_t FlagDialogProc(host::DialogHandle dialog, uint32_t message, uintptr_t wparam, intptr_t lparam);
// 113 and 115: a GameSettings* copy, which they edit; end with 1 after OK, -1 after cancel.
intptr_t SystemSettingsDialogProc(host::DialogHandle dialog, uint32_t message, uintptr_t wparam, intptr_t lparam);
intptr_t SoundSettingsDialogProc(host::DialogHandle dialog, uint32_t message, uintptr_t wparam, intptr_t lparam);
// 116: ends with 1 after OK with both names given, -1 after cancel.
intptr_t HeroNameDialogProc(host::DialogHandle dialog, uint32_t message, uintptr_t wparam, intptr_t lparam);
// 117: the running GameScript*; ends with 0 after a jump was asked for, -1 after the close button.
intptr_t DebugWindowProc(host::DialogHandle dialog, uint32_t message, uintptr_t wparam, intptr_t lparam);
// 118, the variables or the running GameScript*'s scene-replay flags; both end with 0.
intptr_t VariableListDialogProc(host::DialogHandle dialog, uint32_t message, uintptr_t wparam, intptr_t lparam);
intptr_t ScenePlayFlagListDialogProc(host::DialogHandle dialog, uint32_t message, uintptr_t wparam, intptr_t lparam);
