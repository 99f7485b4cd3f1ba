#pragma once

#include <cstddef>
#include <cstdint>

// The values a pack's index (flag bit 0) is combined with by exclusive or: one byte for each position of an
// entry, by entry size, and for the format-6 name block one byte for each offset modulo 64. The pack writer
// and the reader must use the same table; the game's start-up may replace the built-in one from its setting.
struct ArchiveScrambleTable {
  uint8_t entry24[24] = {};  // formats 3 and 4
  uint8_t entry32[32] = {};  // format 5
  uint8_t entry16[16] = {};  // format 6
  uint8_t names[64] = {};    // format-6 name block: the byte at offset o takes names[o % 64]
};

// The table in use: the built-in one until SetArchiveScramble replaces it. Set it before any pack opens.
const ArchiveScrambleTable& GetArchiveScramble();
void SetArchiveScramble(const ArchiveScrambleTable& table);

// Scrambles, or undoes the scrambling of (the same operation), count entries of entry_size bytes (16, 24 or
// 32), or a name block.
void ScrambleArchiveIndex(uint8_t* index, size_t count, size_t entry_size, const ArchiveScrambleTable& table);
void ScrambleArchiveNames(uint8_t* block, size_t size, const ArchiveScrambleTable& table);
