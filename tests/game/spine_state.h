#pragma once

#include <cstdint>
#include <functional>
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

// The player who looks at the started program and closes it: once start-up has applied the sound switches
// (the last call before its first frame, made after the task levels exist), a task at level 0 runs `look`
// in the first frame and confirms the close box, so that the run ends quietly during the brand logo.
void LookThenCloseAtTheFirstFrame(std::function<void()> look);
