/*
 * Forwards each reset to the clear call of the variable store.
 */
#include "script/scr_gui/reset_variables.h"

#include "script/variables.h"

void ResetVariables() { g_Variables.Clear(); }

void ResetPageVariables() { ClearPageVariables(); }
