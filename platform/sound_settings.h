#pragma once

#include <cstdint>

// The settings the sound code reads, with their defaults; the game's settings code sets them from the
// settings file before the sound starts.
extern int32_t g_SoundFreq;      // "SoundFreq": 0 44100 Hz, 1 22050 Hz, 2 11025 Hz
extern int32_t g_SoundPriority;  // "SoundPriority": > 0 runs the sound thread at the highest priority
extern int32_t g_StreamSize;     // "StreamSize": seconds of sound per streaming buffer

// The output rate of a "SoundFreq" value: 22050 for 1, 11025 for 2, else 44100.
uint32_t SoundRateFromSetting(int32_t sound_freq);
