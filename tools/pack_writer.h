#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/archive_scramble.h"

// Writes pack archives of formats 3 to 6: the header, the index (folders laid out breadth first, each
// folder's children consecutive, entry 0 the root), the format-6 name block, then each entry's data from a
// sector boundary, padded to the next one.

struct PackFile {
  std::string name;  // Shift-JIS; in formats 4 to 6 a path with "/" between folders
  std::string data;
  bool compress = false;  // stored as a zlib stream with its decoded size
};

struct PackOptions {
  int format = 4;  // 3 to 6
  bool scramble = false;
  ArchiveScrambleTable table = GetArchiveScramble();
};

// A name that does not fit the format (too long, a folder in format 3, a folder name whose first byte has
// bit 7 set in formats 4 and 5, too many entries) throws std::invalid_argument.
std::string WritePack(const std::vector<PackFile>& files, const PackOptions& options);

// The data as one zlib stream at the best compression.
std::string ZlibCompress(const std::string& data);
