/*
 * Blocks the caller while one task runs, stepping a frame after each of its calls.
 */
#include "game/run_act.h"

#include "game/frame_step.h"

void RunACTUntilEnded(ACT* task) {
  while (task->user2 != -1) {
    ExecACT(task);
    StepFrame();
  }
}

void RunACTToEnd(ACTPROC callback, void* data) {
  ACT* const task = MakeACT(callback, data);
  const ACTDeleter deleter(task);
  RunACTUntilEnded(task);
}
