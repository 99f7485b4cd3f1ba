#pragma once

#include <cstdint>

#include "host/dialog.h"

class Image;

// What the game's dialogs show in their picture controls (the save thumbnail, the colour of the message
// window). Each call shows the control as it leaves it.

// Fills the whole control with the colour (0x00BBGGRR).
void FillDialogPicture(host::DialogHandle dialog, int id, uint32_t colour);
// The 32-bit image stretched over the whole control: each pixel of the control shows the image's pixel at
// the same fraction of its width and height. An image of another depth, or without pixels, draws nothing.
void StretchToDialogPicture(host::DialogHandle dialog, int id, const Image& image);
// A black line one pixel wide round the control's edge.
void FrameDialogPicture(host::DialogHandle dialog, int id);
