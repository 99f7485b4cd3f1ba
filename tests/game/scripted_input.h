#pragma once

#include <cstdint>
#include <functional>

#include "core/rect.h"
#include "tests/game/frame_driver.h"

// What the player presses, holds and points at in one frame.
struct FrameInput {
  uint32_t pressed = 0;
  uint32_t down = 0;
  POINT pointer{100, 100};
};

inline FrameInput ClickAt(uint32_t pressed, POINT at = POINT{100, 100}) { return FrameInput{pressed, 0, at}; }
inline FrameInput PointAt(POINT at) { return FrameInput{0, 0, at}; }

// From now on each frame (counted from 1) takes the input for its number, then runs after (when given). A
// loop still waiting after 2000 frames fails the test with ExceptionHandle.
void ScriptInput(FrameDriver& driver, std::function<FrameInput(int frame)> input,
                 std::function<void(int frame)> after = {});
