#pragma once

#include <cstdint>

// The thumbnail of a save of the current page into out (kSaveThumbnailSize bytes, zero on entry): the
// thumbnail picture of a GRP background when the script archive has one under "thumb/", else the picture
// the background sprite shows, scaled to 140 × 105 at 32 bits. With no picture to take, out stays zero.
void DrawSaveThumbnail(uint8_t* out);
