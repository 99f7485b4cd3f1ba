#pragma once

#include <cstdint>

// Rectangle fills of 32-bit images: `pitch` is the signed byte step between rows, rows at least 1.

// Stores `value` into every pixel; a width of 0 writes nothing.
void Fill32(void* destination, int width, int pitch, uint32_t value, int rows);
// The same with 64-bit stores, two pixels each: the width must be even and at least 2. Clears the MMX
// state before it returns.
void Fill32Mmx(void* destination, int width, int pitch, uint32_t value, int rows);

// The transparency byte of every pixel becomes the low byte of `value`; the colour bytes stay. Note the
// order: rows before the value.
void SetTransparency32(void* destination, int width, int pitch, int rows, uint32_t value);
