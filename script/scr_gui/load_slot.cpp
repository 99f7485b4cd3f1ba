/*
 * Holds the requested slot until GameScript::Run answers it plus 2: slot 0 becomes 2.
 */
#include "script/scr_gui/load_slot.h"

int32_t g_LoadSlot = 0;

void SetLoadSlot(int index) { g_LoadSlot = index; }
