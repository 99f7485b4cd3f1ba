#pragma once

#include <cstdint>
#include <functional>

#include "game/input_state.h"
#include "host/clock.h"

// The player and the clock of the frames a test lets pass: a task at level 0, which runs in every frame
// after the input was read, moves the virtual clock on and writes the input scripted for that frame.
class FrameDriver {
 public:
  FrameDriver(host::VirtualClock& clock, uint32_t ms_per_frame);
  ~FrameDriver();
  FrameDriver(const FrameDriver&) = delete;
  FrameDriver& operator=(const FrameDriver&) = delete;

  // Links the task; the task levels must exist.
  void Start();

  // Frames counted from 1; the input each frame is what the devices say (nothing), then what this writes.
  std::function<void(int frame, InputState& input)> player;
  int frames = 0;
  host::VirtualClock& clock;
  uint32_t msPerFrame;
};
