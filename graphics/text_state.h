#pragma once

#include <cstdint>

#include "core/rect.h"

namespace host {
class Font;
}
class Font;
class Image;
struct FontDrawRecord;
struct TextState;

// Style bits of a TextState.
constexpr int TEXT_BOLD = 0x1;
constexpr int TEXT_SHADOW = 0x2;
constexpr int TEXT_OUTLINE = 0x4;
constexpr int TEXT_OUTLINEONLY = 0x8;  // the outline without the body
constexpr int TEXT_ANTIALIAS = 0x8000;  // 32-bit images only

// What Image::DrawChar and DrawString tell the callback.
enum TextEvent {
  TEXTEVENT_BEFORE = 0,   // before anything is done for the character; an answer of 1 skips it
  TEXTEVENT_DRAWN = 1,    // after the character is drawn
  TEXTEVENT_WRAPPED = 2,  // after an automatic line wrap, before drawing
  TEXTEVENT_NEWLINE = 3,  // after a newline (character 10)
  TEXTEVENT_BELOW = 4,    // the pen is below the layout; nonzero: the callback made room, the image does not scroll
  TEXTEVENT_STRING = 5,   // after each character of DrawString, when notify is set
};

using TextCallback = int (*)(TextState* state, Image* image, int event, int character);

// The pen and look of text being drawn into an image, kept by its owner across characters.
struct TextState {
  host::Font* font = nullptr;
  host::Font* alternativeFont = nullptr;  // used instead of the font when set
  RECT layout{};                          // in the image's pixels
  int penX = 0;                           // from the layout's top-left corner
  int penY = 0;
  uint32_t mainColour = 0xFFFFFF;         // COLORREF, 0x00BBGGRR
  uint32_t shadowColour = 0;
  uint32_t outlineColour = 0;
  int style = 0;
  int charWidth = 16;                     // a double-byte character's advance; a single byte advances half
  int lineHeight = 16;
  int notify = 0;
  TextCallback callback = nullptr;
  Font* glyphFont = nullptr;              // when set, the anti-aliased path renders with it
  FontDrawRecord* glyphRecord = nullptr;  // an open draw record of the glyph font, or null

  // Every field 0 except the main colour 0xFFFFFF and the width and line height 16.
  void Init() { *this = TextState{}; }
};
