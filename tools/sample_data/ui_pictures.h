#pragma once

#include "tools/sample_data/canvas.h"
#include "tools/sample_data/layout.h"

// The pictures of the game's own screens.

// "SYSTEM", 800 × 808: the wait icons (row 16 to 32), the message box frame in white for the text colour to
// tint (0, 40)-(800, 240), the choice and notice frames from (72, 240), the backlog's scroll track and
// thumb at (0, 240) and (32, 240), the message box's five buttons from (752, 288) and its page icon at
// (752, 408).
Canvas SystemPicture();
// "title/title", 800 × 1176: the title background, and below it every button of the title, configuration
// and extra menus in its normal and its lit look, each over the part of the background it covers.
Canvas TitlePicture(const Layout& layout);
// "brand": the maker's logo on black.
Canvas BrandPicture();
// "title/rm_base1" to "title/rm_base4", and the manual's buttons "title/rm_parts".
Canvas ManualPage(int page);
Canvas ManualButtons();
// "title/backlogface": a 48 × 48 portrait of each speaker at the row its icon number gives.
Canvas BacklogFaces(const Layout& layout);
