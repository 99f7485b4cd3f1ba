#pragma once

#include <string>
#include <vector>

// The faces installed for a character set, as a font enumeration reports them.
namespace host {

constexpr int kRasterFontType = 1;
constexpr int kTrueTypeFontType = 4;  // every scalable outline face counts as TrueType

struct FontFace {
  std::string fullName;  // Shift-JIS: the Japanese name where the face has one that Shift-JIS can spell
  std::string faceName;  // the family, chosen the same way
  int charSet = 0;
  int pitchAndFamily = 0;  // kFixedPitch for faces of one or two advance widths (mono or dual), else kVariablePitch
  int fontType = 0;
};

// Every face that covers the character set: for Shift-JIS (128) and the default set (1) the faces that
// support Japanese, for any other set every face. One entry per full name, sorted by it.
std::vector<FontFace> ListFontFaces(int charSet);

}  // namespace host
