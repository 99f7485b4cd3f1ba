#pragma once

// The settings and name dialogs, modal on the main window; changes reach the live settings after OK.

// The system settings (display, message box colour, font, skip options), applied after OK.
void ShowSystemSettings();
// The sound switches and volumes, applied after OK, undone after cancel.
void ShowSoundSettings();
// The hero's names: 1 after OK, -1 after cancel.
int ShowHeroNameDialog();
// The game flags by number (command 40014, which has no menu item or key).
int ShowFlagDialog();
