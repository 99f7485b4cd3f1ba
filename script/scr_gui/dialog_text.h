#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/dialog.h"

// Reading the game dialogs' edits as the game's fixed buffers take them.

// The control's text as a buffer of `size` bytes holds it: at most size - 1 bytes, cut on a character
// boundary.
std::string GetDialogText(host::DialogHandle dialog, int id, size_t size);

// The control's text as a whole number: an optional sign and digits, nothing else, within the
// 32-bit range. False (and *value untouched) for any other text.
bool GetDialogNumber(host::DialogHandle dialog, int id, int32_t* value);

// The decimal number the text begins with (an optional sign, then digits), 0 when it begins with neither;
// held at the 32-bit limits.
int32_t LeadingNumber(const char* text);
