#pragma once

#include "graphics/text_state.h"

// Draws the zero-terminated Shift-JIS text character by character through Image::DrawChar, then, when notify
// is set and there is a callback, tells it TEXTEVENT_STRING after each. A lead byte followed by the end ends
// the text. Answers 1.
int DrawString(Image* image, TextState* state, const char* text);
