#pragma once

#include <string_view>
#include <vector>

// The backlog's face icons by voice letter, from the "face" children of system/backlog in "config.xml":
// icon n is the 48 × 48 cell at (0, 48n) of "title/backlogface".
struct BackLogFace {
  char letter = 0;  // first byte of the chr attribute's first word, upper-cased
  int icon = 0;
};

// Parses "config.xml" afresh. A face whose chr or number does not scan is left out, with a trace line.
std::vector<BackLogFace> ReadBackLogFaces();

// The icon of the first face whose letter is the voice's first byte; -1 when none is.
int FindBackLogFace(const std::vector<BackLogFace>& faces, std::string_view voice);
