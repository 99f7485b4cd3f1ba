#include "game/font_list.h"

#include "host/font_face.h"
#include "host/log_font.h"

std::unique_ptr<std::vector<std::string>> g_FontList;

// Keeps TrueType faces of the Shift-JIS set with a fixed pitch whose full name does not begin with "@" (the
// vertical faces). Always goes on, so a face may be listed more than once.
int EnumFontProc(const host::FontFace& face, int font_type, intptr_t) {
  if (font_type == host::kTrueTypeFontType && face.fullName[0] != '@' &&
      face.charSet == host::kShiftJisCharset && (face.pitchAndFamily & 3) == host::kFixedPitch) {
    g_FontList->push_back(face.fullName);
  }
  return 1;
}

void ListFonts() {
  g_FontList = std::make_unique<std::vector<std::string>>();
  for (const host::FontFace& face : host::ListFontFaces(host::kShiftJisCharset)) {
    if (EnumFontProc(face, face.fontType, 0) == 0) break;
  }
}
