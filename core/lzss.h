#pragma once

#include <cstddef>

// Decodes LZSS data (4096-byte ring, 12-bit positions, matches of 3 to 18 bytes, flag bits least significant
// first) into destination, never past capacity bytes. Answers the bytes written: fewer than the caller
// expects means the data ended early.
size_t LzssDecode(void* destination, size_t capacity, const void* source, size_t length);
