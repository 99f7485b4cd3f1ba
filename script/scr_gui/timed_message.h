#pragma once

#include <cstdint>

// A one-line notice over the game for that many milliseconds.
void ShowTimedMessage(const char* text, uint32_t milliseconds);
