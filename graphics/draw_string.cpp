/*
 * Splits Shift-JIS text into character codes and draws them one at a time.
 */
#include "graphics/draw_string.h"

#include "core/sjis.h"
#include "graphics/image.h"

int DrawString(Image* image, TextState* state, const char* text) {
  for (const char* at = text; *at != '\0';) {
    // The cast keeps bytes from 0x80 up positive, so 0x82 followed by 0xA0 combines to 0x82A0.
    int character = static_cast<unsigned char>(*at++);
    if (IsSjisLeadByte(static_cast<unsigned char>(character))) {
      if (*at == '\0') break;
      character = character << 8 | static_cast<unsigned char>(*at++);
    }
    image->DrawChar(state, character);
    if (state->notify != 0 && state->callback != nullptr) state->callback(state, image, TEXTEVENT_STRING, 0);
  }
  return 1;
}
