#pragma once

#include <cstddef>

// Whether two names of length bytes are equal when the case of ASCII letters is ignored. Double-byte
// characters compare exactly: their trail bytes may look like letters.
bool ArchiveNameEquals(const char* a, const char* b, size_t length);
