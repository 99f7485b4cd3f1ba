#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The fixed-pitch Shift-JIS faces the system settings dialog offers, in the order the enumeration gave them
// (a face may stand more than once). Made by the run loop, null outside it.
extern std::unique_ptr<std::vector<std::string>> g_FontList;

namespace host {
struct FontFace;
}

// The enumeration's callback: appends the face's full name to g_FontList when it is a TrueType face of the
// Shift-JIS set with a fixed pitch and a name that does not begin with "@" (a vertical face). Answers 1: go on.
int EnumFontProc(const host::FontFace& face, int font_type, intptr_t user);
// A new g_FontList of the Shift-JIS faces, through EnumFontProc.
void ListFonts();
