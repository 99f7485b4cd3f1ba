#pragma once

#include <string>

#include "tools/sample_data/synth.h"

// Ogg Vorbis at a VBR quality (-0.1 to 1), and RIFF/WAVE PCM of 16 bits. Each throws std::runtime_error
// when the file cannot be written.
void WriteOgg(const std::string& path, const Pcm& pcm, float quality);
void WriteWav(const std::string& path, const Pcm& pcm);
