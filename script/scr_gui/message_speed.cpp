#include "script/scr_gui/message_speed.h"

// The settings' defaults, until start-up sets the player's.
int32_t g_MessageSpeed = 200;
int32_t g_AutoWait = 600;
