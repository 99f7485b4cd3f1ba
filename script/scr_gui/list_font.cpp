/*
 * Describes the lists' fixed-pitch font and creates it, with the face name copied within the size
 * of its field.
 */
#include "script/scr_gui/list_font.h"

#include "core/sjis.h"

std::unique_ptr<host::Font> CreateListFont() {
  host::LogFont description;
  description.height = 16;
  description.weight = host::kFontWeightNormal;
  description.charSet = host::kDefaultCharset;
  description.pitchAndFamily = host::kFixedPitch;
  SjisCopy(description.faceName, sizeof description.faceName, "ＭＳ ゴシック");
  return host::Font::Create(description);
}
