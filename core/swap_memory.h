#pragma once

#include <cstddef>

// Exchanges the contents of two blocks that do not overlap: four bytes at a time, then the last 0 to 3.
void SwapMemory(void* a, void* b, size_t count);
