#pragma once

#include <memory>

#include "host/font.h"

// The font of the dialogs' lists that line up in columns (the save slots, the variables): 16 pixels high,
// of normal weight and fixed pitch, "ＭＳ ゴシック". Null when no face can be had.
std::unique_ptr<host::Font> CreateListFont();
