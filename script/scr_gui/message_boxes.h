#pragma once

// The small boxes the game shows over everything, run on the game's own frames.

// Asks the question with "はい" and "いいえ": 1 for yes, 0 for no. A menu request during the question is
// thrown on once the box is gone.
int YesNoBox(const char* text);
