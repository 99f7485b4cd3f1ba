#pragma once

// The save/load dialog, modal on the main window, on the slot last used.
constexpr int kSaveLoadSave = 0;
constexpr int kSaveLoadLoad = 1;

// Answers the chosen list index (0-98), or -1 when cancelled. In save mode a chosen slot becomes the
// last-used one.
int ShowSaveLoadDialog(int mode);
