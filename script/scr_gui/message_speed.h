#pragma once

#include <cstdint>

// How fast text lines print and pages go on by themselves, as the menu and the settings set them.

// 0, 50, 200 or 400: a text line waits the message box's speed factor × this / 100 milliseconds after each
// character.
extern int32_t g_MessageSpeed;
// 0, 1, 100, 600 or 1000 milliseconds: in auto mode a page goes on twice this long after its text (and voice)
// ended.
extern int32_t g_AutoWait;

// The speeds by their menu index (the radio items of the menu, the "MessageWait" and "MessageSkip"
// settings). The setters take an index in their table, 0 to 3 and 0 to 4; another changes nothing.
void SetMessageSpeed(int index);
int GetMessageSpeedIndex();
void SetAutoWait(int index);
int GetAutoWaitIndex();
