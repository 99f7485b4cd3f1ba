#pragma once

#include "host/dialog.h"

struct SaveLoadParams;

// Appends one line per slot of the params' count to the list box `list` of the dialog: ">" for the
// last-used slot (else a blank), the slot number, and the saving time and comment of its file, or dashes
// when it has none. The columns line up in a fixed-pitch font.
void FormatSaveSlotLine(host::DialogHandle dialog, int list, const SaveLoadParams& params);
