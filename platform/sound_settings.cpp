/*
 * Holds the sound settings' defaults and turns a frequency setting into a rate.
 */
#include "platform/sound_settings.h"

int32_t g_SoundFreq = 0;
int32_t g_SoundPriority = 0;
int32_t g_StreamSize = 4;

uint32_t SoundRateFromSetting(int32_t sound_freq) { return sound_freq == 1 ? 22050 : sound_freq == 2 ? 11025 : 44100; }
