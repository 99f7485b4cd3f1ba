#pragma once

#include <cstdint>

// The list index (0-98) of the save slot that the load request asked for.
extern int32_t g_LoadSlot;

// The load dialog's choice and the quick load's slot, for the run that the load request ends.
void SetLoadSlot(int index);
