#pragma once

// Empty g_Variables and g_PageVariables, after the last game.
void ResetVariables();
void ResetPageVariables();
