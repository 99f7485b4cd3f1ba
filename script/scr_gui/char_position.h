#pragma once

#include <vector>

// Where character pictures stand: a picture whose name begins with letter is placed at x. The letter is
// upper case, or "*" for any letter.
struct CharPosition {
  char letter = 0;
  int x = 0;
};

// The x of the first position whose letter is the given one upper-cased or "*"; 0 when there is none.
int FindCharPositionX(const std::vector<CharPosition>& positions, char letter);
