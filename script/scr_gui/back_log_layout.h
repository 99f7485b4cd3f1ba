#pragma once

#include <list>
#include <string_view>
#include <vector>

#include "core/rect.h"
#include "script/scr_gui/back_log.h"

// The backlog as the screen lays it out: every entry's text cut into lines, then a blank line; a face icon
// beside the first line of each entry with a voice. Content coordinates: one line is 24 pixels.
constexpr size_t kBackLogLineBytes = 46;
constexpr int kBackLogLineHeight = 24;

struct BackLogIcon {
  RECT rect{};             // {24, 24 × first line, 72, top + 48}
  std::string_view voice;  // the entry's voice name
};

struct BackLogLayout {
  // Each a view into an entry's text without its line feed; a blank line is empty.
  std::vector<std::string_view> lines;
  std::vector<BackLogIcon> icons;
};

// A line ends at a line feed (a text ending in one gives an empty line after it), at the end of the text, or
// with 46 bytes; a double-byte character that would cross the limit begins the next line. The views point
// into the entries, which must not change while the layout is in use.
BackLogLayout LayOutBackLog(const std::list<BackLogEntry>& entries);
