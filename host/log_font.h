#pragma once

#include <cstdint>

// The fields a font is made from, as the program's callers fill them. Only the height, the weight, the
// italic flag, the character set, the pitch and the face name choose the font; the rest is carried along.
namespace host {

constexpr uint8_t kAnsiCharset = 0;
constexpr uint8_t kDefaultCharset = 1;   // the program's code page: Shift-JIS
constexpr uint8_t kShiftJisCharset = 128;

constexpr uint8_t kFixedPitch = 1;       // in the low two bits of pitchAndFamily
constexpr uint8_t kVariablePitch = 2;

constexpr int kFontWeightNormal = 400;
constexpr int kFontWeightBold = 700;

struct LogFont {
  static constexpr int kFaceSize = 32;  // the face name's bytes, NUL included

  int32_t height = 0;  // the character cell's height in pixels (ascent + descent); 0 or less makes no font
  int32_t width = 0;
  int32_t escapement = 0;
  int32_t orientation = 0;
  int32_t weight = kFontWeightNormal;
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t strikeOut = 0;
  uint8_t charSet = kDefaultCharset;
  uint8_t outPrecision = 0;
  uint8_t clipPrecision = 0;
  uint8_t quality = 0;
  uint8_t pitchAndFamily = 0;
  char faceName[kFaceSize] = {};  // Shift-JIS; read up to its first NUL, never past its 32 bytes
};

}  // namespace host
