#pragma once

#include <cstdint>
#include <string>

// Encodes interleaved float PCM (-1 to 1) as one Ogg Vorbis stream with libvorbisenc at a VBR quality of
// -0.1 to 1. Pages are flushed every 1024 frames, so damage to one page leaves the others whole. Throws
// std::runtime_error when the encoder refuses the format.
std::string EncodeOgg(const float* samples, uint32_t frames, int channels, uint32_t rate, float quality);
