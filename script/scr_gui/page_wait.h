#pragma once

#include <cstdint>

class GameCommand;
class ScriptCommand;

// PAGE: the page break (read flag, wait, variables snapshot, current page); answers the following command,
// or the target of the debug jump.
ScriptCommand* ExecutePage(GameCommand& command);

// The page break without its read flag and its new current page, as the end of a replayed scene runs it:
// when a text line was shown since the last one, the wait for the player (or the skip and auto modes going
// on by themselves, judged by whether next_page was read before), then the box cleared; then the snapshot of
// the variables.
void WaitAtPageBreak(int32_t next_page);

// The debug window's jump, taken at a wait when the debug mode is on and a jump was asked for: the request
// cleared, the background black, and in target the page command before the label (null when there is no
// such label, which ends the run). False, target untouched, when there is no jump to take.
bool TakeDebugJump(const GameCommand& command, ScriptCommand** target);

// The menu items "変数表示" and "セーブする(&S)" (saving not in the scene replay), enabled while the story waits
// for the player: for the scope of this object, greyed again however the scope is left.
class WaitMenuItems {
 public:
  WaitMenuItems();
  ~WaitMenuItems();
  WaitMenuItems(const WaitMenuItems&) = delete;
  WaitMenuItems& operator=(const WaitMenuItems&) = delete;
};
