#pragma once

// The volume of the stream on the music channel (0), the voice channel (3) or the effect channels (1 and 2):
// the channel's level from g_Settings when on is nonzero, else silent.
void ApplyBgmVolume(int on);
void ApplyVoiceVolume(int on);
void ApplySeVolume(int on);
