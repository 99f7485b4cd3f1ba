#pragma once

#include <cstdint>

#include "core/ref_object.h"

// Bytes of one file or archive entry for a sound stream. Offsets and positions are 32-bit.
class Reader : public RefInterface {
 public:
  // 1 when the name opened, else 0; closes what was open first.
  virtual int Open(const char* name) = 0;
  virtual int Close() = 0;
  // Reads up to count bytes at the position; the bytes read, 0 at the end or on failure.
  virtual uint32_t Read(void* buffer, uint32_t count) = 0;
  // Moves by offset from the start (origin 0), the position (1) or the end (2); the new position. A move
  // before the start goes to the start; another origin leaves the position.
  virtual uint32_t Seek(int32_t offset, int origin) = 0;
  virtual uint32_t Tell() = 0;
  virtual uint64_t GetSize() = 0;

 protected:
  ~Reader() = default;
};
