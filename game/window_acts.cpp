/*
 * Opens or closes a window box entirely within ACTMSG_MAKE; other messages are ignored.
 */
#include "game/window_acts.h"

#include "core/act.h"
#include "game/frame_window.h"
#include "game/message_window.h"

namespace {

FrameWindow* BoxOf(ACT* task) { return static_cast<FrameWindow*>(task->data); }

}  // namespace

int OpenWindowAct(ACT* task, int message, intptr_t /*a*/, intptr_t /*b*/) {
  if (message != ACTMSG_MAKE) return 0;
  // Set before the visibility test, so the task also ends when there is nothing to show.
  task->user2 = -1;
  FrameWindow* const box = BoxOf(task);
  if (box->IsVisible()) return 0;
  box->Show();
  box->Window()->Show();
  return 0;
}

int CloseWindowAct(ACT* task, int message, intptr_t /*a*/, intptr_t /*b*/) {
  if (message != ACTMSG_MAKE) return 0;
  task->user2 = -1;
  FrameWindow* const box = BoxOf(task);
  // Only the box is hidden here, unlike opening, which shows both.
  if (box->IsVisible()) box->Hide();
  return 0;
}
