#pragma once

// Quick saves take slots 91 to 99, 91 the newest: each new one moves the others up a slot and the oldest
// of nine goes.
constexpr int kFirstQuickSaveSlot = 91;
constexpr int kLastQuickSaveSlot = 99;

// Saves the current game with an empty comment and rotates it in as slot 91. 1 when it is there; 0 when it
// could not be written or rotated in (the slots then stay as they were, or moved up with 91 still taken).
int QuickSave();

// The list index of the first of slots 91 to 99 whose file exists (the newest quick save), or -1.
int FindQuickSaveSlot();
