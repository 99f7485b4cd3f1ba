#pragma once

#include <cstddef>
#include <cstdint>

// Inflates one zlib stream (RFC 1950) into out (out_size bytes). Null when the stream ends there with exactly
// expected bytes written; else zlib's message, or "???" when it gives none.
const char* InflateEntry(const uint8_t* in, size_t in_size, uint8_t* out, size_t out_size, uint64_t expected);
