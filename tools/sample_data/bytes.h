#pragma once

#include <cstdint>
#include <string>

#include "core/little_endian.h"

// Files built in memory: their little-endian fields, and whole files read and written.

inline void AppendLe16(std::string& bytes, uint32_t value) {
  uint8_t field[2];
  WriteLe16(field, static_cast<uint16_t>(value));
  bytes.append(reinterpret_cast<const char*>(field), 2);
}

inline void AppendLe32(std::string& bytes, uint32_t value) {
  uint8_t field[4];
  WriteLe32(field, value);
  bytes.append(reinterpret_cast<const char*>(field), 4);
}

// Each throws std::runtime_error naming the path when it fails.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
