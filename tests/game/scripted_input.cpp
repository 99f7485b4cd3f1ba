/*
 * Hooks a callback into the driver that copies one frame's scripted buttons and pointer into its
 * InputState, then runs the follow-up step, so that step sees the frame's input.
 */
#include "tests/game/scripted_input.h"

#include <utility>

#include "core/exception_handle.h"

void ScriptInput(FrameDriver& driver, std::function<FrameInput(int)> input, std::function<void(int)> after) {
  driver.frames = 0;
  driver.player = [input = std::move(input), after = std::move(after)](int frame, InputState& state) {
    // Checked before input is asked for: frame 2000 still runs, frame 2001 throws.
    if (frame > 2000) throw ExceptionHandle().Format(1, nullptr, "the loop does not end");
    const FrameInput in = input(frame);
    state.pressed = in.pressed;
    state.down = in.down;
    state.mouse_x = in.pointer.x;
    state.mouse_y = in.pointer.y;
    if (after) after(frame);
  };
}
