#pragma once

#include <string>

#include "tools/sample_data/canvas.h"
#include "tools/sample_data/layout.h"

// The CG album and the scene replay, drawn to their layout, and the thumbnails of save files.

enum class AlbumKind { kCg, kScene };

// "title/cg_p%d" and "title/s_p%d": page `page` (from 0) of 800 × 600, framing each entry's place, with the
// looks of the three buttons below row 600 at the places the layout gives, each over the part of the page
// the button covers.
Canvas AlbumPage(const Layout& layout, AlbumKind kind, size_t page);
// "title/cg_thumb1" and "title/s_thumb1": each entry's thumbnail in its row, plain and lit, and the locked
// look in the row after the last.
Canvas AlbumStrip(const Layout& layout, AlbumKind kind);
// "thumb/<prefix>": the 140 × 105 thumbnail a save file takes for a background of that picture prefix.
Canvas SaveThumbnail(const std::string& prefix);
