#pragma once

#include "core/rect.h"

class Image;

// The resampling steps of Image32::BlitScaled, over 32-bit images. Enlarging takes the nearest pixel:
// destination i is source ⌊i·n / m⌋ (n source pixels, m destination pixels). Shrinking takes the mean of
// source pixels ⌊i·n / m⌋ up to but not including ⌊(i + 1)·n / m⌋, each of the four bytes on its own,
// truncated. Both answer a new Image32 (count 1), or null when it cannot be made.

// `from` (inside the source) resampled to width columns: width × the rows of `from`.
Image* ScaleColumns32(const Image& source, const RECT& from, int width);
// The whole source resampled to height rows.
Image* ScaleRows32(const Image& source, int height);
