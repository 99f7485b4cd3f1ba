#pragma once

#include <cstdint>

// Rectangle fills of 16-bit images: `pitch` is the signed byte step between rows, rows at least 1, a width
// of 0 writes nothing. The Mmx forms write the same pixels and clear the MMX state before they return.

// Writes the low 16 bits of `value` into every pixel.
void Fill16(void* destination, int width, int pitch, uint32_t value, int rows);
void Fill16Mmx(void* destination, int width, int pitch, uint32_t value, int rows);

// Sets bit 15 (transparent) of every pixel; the colours stay.
void SetFlagBit16(void* destination, int width, int pitch, int rows);
void SetFlagBit16Mmx(void* destination, int width, int pitch, int rows);

// Clears bit 15 (opaque) of every pixel; the colours stay.
void ClearFlagBit16(void* destination, int width, int pitch, int rows);
void ClearFlagBit16Mmx(void* destination, int width, int pitch, int rows);
