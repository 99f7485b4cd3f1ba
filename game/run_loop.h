#pragma once

// The data and the loop of games, between start-up and shutdown: the three archives, the system sounds and
// picture, the font list, the "save" folder, the layout file's system section, the brand logo, then one game
// after another until one answers 0. Everything it made is released again, also when an error passes, which
// it throws on. A missing archive is the quiet error "データがありません。" (type 1).
void RunGameLoop();

// Start codes: 0 the first start, 1 back to the title, n >= 2 load save slot n - 1 without the title.
// One game from the title to its end: answers the next start code, 0 to end the program. Errors of the
// script's compilation, of the title and of loading pass on (but the quiet type 1, which gives 0).
int RunGame(const char* file_name, int code);
