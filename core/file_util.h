#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "host/file.h"

// Whole-file helpers. Only regular files count: a directory neither exists here nor loads.

bool FileExists(const char* name);

// The whole file in a new buffer of its size (an empty file gives an empty buffer), with the size stored when
// asked; null when it does not open or cannot be read whole.
std::unique_ptr<uint8_t[]> LoadFile(const char* name, size_t* size);

// The whole file into the caller's buffer of capacity bytes; answers the buffer, or null when the file does
// not open, does not fit, or cannot be read whole.
void* LoadFile(const char* name, void* buffer, size_t capacity, size_t* size);

// Makes data (size bytes) the file's whole contents without ever leaving a half-written file in its place:
// the bytes go to name + ".tmp" first, which then replaces the file in one step. False when the new file
// cannot be made whole; the old file, if any, is then left as it was.
bool WriteFileReplacing(const char* name, const void* data, size_t size);

// Creates or truncates the file for writing; null on failure.
std::unique_ptr<host::File> OpenFileWrite(const char* name);
