#pragma once

// The variables of the running game in a dialog; nothing between games.
void ShowDebugWindow();
