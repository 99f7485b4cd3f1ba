#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/archive_scramble.h"

// The state the start-up reads and writes, as the tests of the spine look at it and put it back.

// g_Settings, the other settings and the option flags as before any settings file was read.
void ResetSettingsAndOptions();

// The checked command items of g_Menu among first..last, as their ids ("40004", "" for none).
std::string CheckedAmong(uint32_t first, uint32_t last);

// The message boxes shown since the last call, as "caption: text".
std::vector<std::string> TakeBoxes();

// The table as the "ArchiveScramble" setting spells it: 272 lower-case hexadecimal digits.
std::string ScrambleSettingOf(const ArchiveScrambleTable& table);
