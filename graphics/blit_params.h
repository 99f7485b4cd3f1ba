#pragma once

#include <cstdint>

class Image;

// Blend modes: bits 0-3 of BlitParams::flags.
inline constexpr uint32_t BLEND_COPY = 0;
inline constexpr uint32_t BLEND_BRIGHT = 1;
inline constexpr uint32_t BLEND_ALPHA = 2;
inline constexpr uint32_t BLEND_ADD = 3;
inline constexpr uint32_t BLEND_SUB = 4;
inline constexpr uint32_t BLEND_RULE = 5;
inline constexpr uint32_t BLEND_RULECUT = 6;
inline constexpr uint32_t BLEND_FLAGADD = 7;
inline constexpr uint32_t BLEND_FLAGSUB = 8;
inline constexpr uint32_t BLEND_FLAGALPHA = 9;
inline constexpr uint32_t BLEND_XOR = 10;
inline constexpr uint32_t BLEND_ALPHAFLAGDST = 11;
inline constexpr uint32_t BLEND_ALPHAKEYDST = 12;
inline constexpr uint32_t BLEND_AND = 13;
inline constexpr uint32_t BLEND_MODE_MASK = 0x0F;

// Flag-bit variants, bits 4-5: what a written pixel gets as its flag bit (16 bits) or transparency byte (32).
inline constexpr uint32_t BLIT_FLAGSRC = 0x00;
inline constexpr uint32_t BLIT_FLAGCLEAR = 0x10;
inline constexpr uint32_t BLIT_FLAGSET = 0x20;
inline constexpr uint32_t BLIT_FLAGINVERT = 0x30;
inline constexpr uint32_t BLIT_VARIANT_MASK = 0x30;

// The low byte (variant + mode) indexes the routine tables.
inline constexpr uint32_t BLIT_TABLE_INDEX_MASK = 0xFF;
inline constexpr int kBlitTableSize = 64;

// Pixel selection bits (bits 16-23) and the 32-bit exactness switch.
inline constexpr uint32_t BLIT_SRCTRANS = 0x10000;
inline constexpr uint32_t BLIT_RULEINVERT = 0x20000;
inline constexpr uint32_t BLIT_COLORKEY = 0x40000;
inline constexpr uint32_t BLIT_SELECT_MASK = 0xFF0000;
inline constexpr uint32_t BLIT_EXACT = 0x10000000;

// The parameter block of a blend routine. Blit operations copy the caller's block, adjust the copy and hand
// it to the routine, which only reads it.
struct BlitParams {
  uint32_t flags = 0;
  int16_t level = 0;
  uint32_t colorKey = 0;      // 16 bits: source pixels of this colour are skipped
  uint32_t destColorKey = 0;  // 16 bits, BLEND_ALPHAKEYDST: the destination colour that is blended
  uint32_t channelMask = 0;   // 16 bits: the mask of BLEND_AND; 32 bits: ANDed into the source channels
  Image* ruleImage = nullptr; // BLEND_RULE and BLEND_RULECUT: the image that steers the transition
  uint32_t ruleInvert[2] = {0, 0};  // 16 bits: XORed into every rule pixel, all ones or all zeros
};

// A blend routine: composes a rows × width rectangle of source pixels onto the destination. Pitches are
// signed byte steps between rows; the rule pointer is null (pitch 0) outside BLEND_RULE and BLEND_RULECUT.
// Routines clip nothing: every pixel of the rectangle lies inside every image it touches.
using BlitFunc = void (*)(void* destination, const void* source, const void* rule, int width,
                          const BlitParams* params, int destPitch, int sourcePitch, int rulePitch, int rows);
