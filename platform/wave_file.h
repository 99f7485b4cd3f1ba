#pragma once

#include <cstddef>
#include <cstdint>

#include "host/wave_format.h"

// A RIFF/WAVE image in memory: its format and where its samples lie inside the image.
struct WaveImage {
  host::WaveFormat format;
  const uint8_t* data = nullptr;
  uint32_t data_size = 0;
};

// Finds the first "fmt " and "data" chunks within the RIFF size and the image. Only PCM of 1 or 2 channels at
// 8 or 16 bits with a non-empty data chunk is taken; anything else sends "Could not parse wave resource!\n"
// to the debugger output and answers false. A data chunk that claims more than the image holds is cut there.
bool ParseWave(const uint8_t* image, size_t size, WaveImage* wave);
