#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Ogg Vorbis test data, encoded here with libvorbisenc.

// frames sample frames of a tone (with a little offset, so no frame is silent by chance) at rate Hz.
std::string EncodeOggTone(uint32_t rate, int channels, uint32_t frames, float frequency = 440.0f);

// The PCM (signed 16-bit, interleaved) that vorbisfile decodes from the bytes: what a stream must play.
std::vector<int16_t> DecodeOgg(const std::string& bytes);
