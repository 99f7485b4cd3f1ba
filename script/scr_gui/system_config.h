#pragma once

#include <string>
#include <vector>

#include "script/scr_gui/char_position.h"

// What the "system" section of "config.xml" sets for the whole run.
extern int g_TitleMenuX;  // top-left corner of the title, extra-menu and configuration buttons
extern int g_TitleMenuY;
extern int g_EndingCredits;  // number of ending pictures
extern std::string g_TitleBgm;  // music of the title; empty until set
extern std::string g_CgModeBgm;  // music of the CG album; empty until set
extern std::vector<CharPosition> g_ChrPositions;  // in document order
extern std::vector<CharPosition> g_ChlPositions;

// Reads the "system" section once at start-up: the hero's default names into g_SystemData, the title menu,
// the ending credits, the music by mode and both position lists (emptied first). An element or attribute
// that is missing, or a number that does not scan, leaves its value as it was, with a trace line naming it.
void ReadSystemConfig();
