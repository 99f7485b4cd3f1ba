#pragma once

#include <cstdint>

// A one-line notice over the game, a box like YesNoBox's (message_boxes.h): shown once nothing is held any
// more (the click that asked for it does not end it), for that many milliseconds, cut short by a click or a
// key.
void ShowTimedMessage(const char* text, uint32_t milliseconds);
