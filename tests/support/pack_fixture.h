#pragma once

#include <cstdint>
#include <string>

#include "core/archive.h"
#include "core/archive_loading.h"

// Packs made by the pack writer, opened for a test.

inline RefPtr<Archive> OpenPack(const std::string& path) { return RefPtr<Archive>(CreateArchive(path.c_str())); }

// The whole entry, decoded, as bytes.
std::string LoadEntry(Archive* archive, const char* name);

// The byte offset of field (0 first sector or first child, 1 stored size, 2 decoded size or child count) of
// index entry in a clear pack of the format.
size_t EntryFieldOffset(int format, uint32_t entry, int field);

// Overwrites a little-endian u32 in a byte string.
void PatchLe32(std::string& bytes, size_t at, uint32_t value);
