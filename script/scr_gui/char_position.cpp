/*
 * Scans the table in order and stops at the first match, so a "*" entry hides later ones.
 */
#include "script/scr_gui/char_position.h"

#include "script/script_util.h"

int FindCharPositionX(const std::vector<CharPosition>& positions, char letter) {
  const char upper = AsciiUpper(letter);
  for (const CharPosition& position : positions)
    if (position.letter == upper || position.letter == '*') return position.x;
  return 0;
}
