#pragma once

// "SUBMIT.WAV" and "CANCEL.WAV" of the system archive into loaded sounds 0 and 1; nothing without sound.
void LoadSystemSounds();
// Stops the four streaming slots: music, the two effects and the voice.
void StopAllSounds();
