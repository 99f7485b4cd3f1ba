#pragma once

// The small boxes the game shows over everything, run on the game's own frames. A text wider than the box
// (more than 45 bytes) is cut on a character boundary. A menu request, or the end of the program, during a
// box is passed on once the box is gone. When the settings change the font meanwhile, the box prints in it
// and leaves the change for the message box. The timed notice is in timed_message.h.

// Asks the question with "はい" and "いいえ", the one under the pointer in red: 1 when "はい" is clicked,
// 0 for "いいえ".
int YesNoBox(const char* text);
