#pragma once

#include <cstdint>

// The read state libtiff is handed for a TIFF held in memory, and the read and seek procedures over it.
struct TiffMemory {
  const uint8_t* base = nullptr;
  uint64_t size = 0;
  uint64_t remaining = 0;  // bytes after the position
  uint64_t position = 0;
};

// Copies `length` bytes from the position and answers `length`. When fewer remain, copies those, moves to
// the end and answers 0.
int64_t TiffMemoryRead(TiffMemory& memory, void* buffer, int64_t length);

// Moves from the start (whence 0), the position (1) or the end (2); the position stays within the data.
// Answers the new position.
uint64_t TiffMemorySeek(TiffMemory& memory, int64_t offset, int whence);
