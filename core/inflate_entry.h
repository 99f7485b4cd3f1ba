#pragma once

#include <cstddef>
#include <cstdint>

// Inflates one zlib stream (RFC 1950) into out (out_size bytes). Null when the stream ends there with exactly
// expected bytes written; else zlib's message, or "???" when it gives none.
const char* InflateEntry(const uint8_t* in, size_t in_size, uint8_t* out, size_t out_size, uint64_t expected);

// The same for a stream of up to out_size bytes: null when it ends within them, with the count written
// stored; else the reason, as above. Nothing is ever written past out_size bytes.
const char* InflateStream(const uint8_t* in, size_t in_size, uint8_t* out, size_t out_size, size_t* written);
