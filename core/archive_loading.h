#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/archive.h"

// Making packs and loading from any archive. Loads throw ExceptionHandle "File not found '%s'." (source
// "archive") for an absent or empty entry, and the class's decode message for data that do not decode.

// The pack of format 3 to 6 at path, opened (count 1); null when the file is missing, is not a pack of a
// known format, or is not whole.
Archive* CreateArchive(const char* path);

// The whole entry, decoded, in a new buffer; its size is stored when asked.
std::unique_ptr<uint8_t[]> ArchiveLoad(Archive* archive, const char* name, size_t* size);
// The same into the caller's buffer of capacity bytes; an entry that does not fit throws
// "ArchiveLoad: buffer too small '%s'.".
void* ArchiveLoad(Archive* archive, const char* name, void* buffer, size_t capacity, size_t* size);
// As ArchiveLoad with one NUL byte after the data; the size stored counts it.
std::unique_ptr<uint8_t[]> ArchiveLoadText(Archive* archive, const char* name, size_t* size);
void* ArchiveLoadText(Archive* archive, const char* name, void* buffer, size_t capacity, size_t* size);

// 1 when the entry exists (it is not left selected), else 0.
int ArchiveExists(Archive* archive, const char* name);
// Selects the entry and answers its decoded size, or its stored size when it is stored as is; 0 when absent.
uint64_t ArchiveSelect(Archive* archive, const char* name);
// Reads from the current entry: a coded entry is decoded and its first count bytes (at most its decoded
// size) land in the buffer; an entry stored as is gives count bytes from the current position. Nonzero on
// success; a short read answers 0; data that do not decode throw.
int ArchiveReadSelected(Archive* archive, void* buffer, size_t count);
void ArchiveDeselect(Archive* archive);
host::File* ArchiveGetHandle(Archive* archive);
uint32_t ArchiveTell(Archive* archive);
// The index with its entry count stored; null (and 0) for a folder archive.
const uint8_t* ArchiveGetIndex(Archive* archive, uint32_t* count);
// Closes and releases; the count left. Nothing for null.
int32_t CloseArchive(Archive* archive);
