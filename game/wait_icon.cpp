/*
 * Shows an animated icon by a message window and ends a task on input, the end of a voice or an
 * auto-advance wait. WaitClick makes the task through MakeWaitIcon, runs it until it has ended and
 * reads the result from its record. The record hangs on the task's user1 and the phase on user2;
 * Step moves the phase on by at most one change per execution, and ACTMSG_KILL frees the record
 * with its sprite.
 */
#include <memory>

#include "game/input_state.h"
#include "game/message_window.h"
#include "game/run_act.h"
#include "game/system_image.h"
#include "graphics/container_node.h"
#include "graphics/sprite.h"
#include "host/clock.h"
#include "platform/streaming.h"

namespace {

constexpr int kIconCells = 4;
constexpr int kIconSize = 16;
constexpr int kIconTop = 16;
constexpr uint32_t kIconFrameMs = 100;
constexpr uint32_t kGoOnInput = INPUT_LBUTTON | INPUT_ENTER | INPUT_CANCEL;

enum WaitPhase : intptr_t { kWaiting = 0, kAutoAdvance = 1, kLeaving = 2, kEnded = -1 };

// One wait for the player, the task's working record.
struct WaitIcon {
  Sprite* sprite = nullptr;
  int set = 0;
  int frame = 0;
  int32_t autoWait = 0;
  int channel = -1;
  int32_t voiceId = -1;
  bool voicePlaying = false;  // at the start
  uint32_t time = 0;          // of the last cell change; in the auto-advance phase, of the skip key
  uint32_t result = 0;

  ~WaitIcon() {
    if (sprite != nullptr) sprite->Destroy();
  }

  // Cell `frame` of the set: four 16 × 16 cells in a row, set 1 to the right of set 0.
  void ShowCell() {
    SpriteCell cell;
    cell.width = kIconSize;
    cell.height = kIconSize;
    // Set 1, frame 2 gives left = (4 + 2) * 16 = 96, so the cell spans x 96 to 112.
    const int left = (set * kIconCells + frame) * kIconSize;
    cell.source = RECT{left, kIconTop, left + kIconSize, kIconTop + kIconSize};
    sprite->SetCell(&cell);
  }
};

WaitIcon* StateOf(ACT* task) { return reinterpret_cast<WaitIcon*>(task->user1); }

void Step(ACT* task, WaitIcon& icon) {
  const uint32_t now = host::TimeGetTime();
  switch (task->user2) {
    case kWaiting: {
      // The unsigned difference stays right when the millisecond clock wraps round to 0.
      if (now - icon.time >= kIconFrameMs) {
        icon.frame = (icon.frame + 1) % kIconCells;
        icon.ShowCell();
        icon.time = now;
      }
      // Without an auto-advance wait the hold-skip bit is dropped, so it can neither end the wait
      // nor appear in the result.
      const uint32_t pressed = icon.autoWait == 0 ? g_Input.pressed & ~INPUT_HOLDSKIP : g_Input.pressed;
      // Tested before the input: when the voice ends in the same step as a click, the result is 0.
      if (icon.voicePlaying && StreamIsPlaying(icon.voiceId) == 0) {
        icon.result = 0;
        task->user2 = kLeaving;
      } else if ((pressed & kGoOnInput) != 0) {
        icon.result = pressed;
        task->user2 = kLeaving;
      } else if (icon.autoWait != 0 && (g_Input.down & INPUT_HOLDSKIP) != 0) {
        // From here time is the start of the auto-advance wait. That phase reads no input, so
        // letting go of the key does not cancel it, and the result stays 0.
        icon.time = now;
        task->user2 = kAutoAdvance;
      }
      break;
    }
    case kAutoAdvance:
      if (now - icon.time >= static_cast<uint32_t>(icon.autoWait)) task->user2 = kLeaving;
      break;
    case kLeaving:
      if (icon.voicePlaying) StreamStop(icon.channel);
      icon.sprite->Hide();
      task->user2 = kEnded;
      break;
    default:
      break;
  }
}

int WaitIconAct(ACT* task, int message, intptr_t /*a*/, intptr_t /*b*/) {
  WaitIcon* const icon = StateOf(task);
  if (icon == nullptr) return 0;  // ACTMSG_MAKE comes before the record is made
  if (message == ACTMSG_EXEC) {
    Step(task, *icon);
  } else if (message == ACTMSG_KILL) {
    delete icon;
    task->user1 = 0;
  }
  return 0;
}

}  // namespace

ACT* MessageWindow::MakeWaitIcon(int icon, int channel) {
  auto state = std::make_unique<WaitIcon>();
  state->set = icon;
  state->sprite = new Sprite(g_SystemImage, nullptr, BLIT_SRCTRANS);
  state->ShowCell();
  if (ContainerNode* const parent = Parent()) parent->AddChild(state->sprite);
  // The window's bottom right corner: a window at (20, 300) of 400 by 80 gives (420, 380).
  state->sprite->SetPositionF(position.x + static_cast<float>(GetWidth()), position.y + static_cast<float>(GetHeight()));
  state->autoWait = autoWait;
  state->channel = channel;
  if (channel >= 0) {
    state->voiceId = StreamGetId(channel);
    state->voicePlaying = StreamIsPlaying(state->voiceId) != 0;
  }
  state->time = host::TimeGetTime();

  ACT* const task = MakeACT(WaitIconAct, static_cast<TextWindow*>(this));
  // Ownership passes to the task only here; if MakeACT throws, the unique_ptr still frees the
  // record and its sprite.
  task->user1 = reinterpret_cast<intptr_t>(state.release());
  task->user2 = kWaiting;
  return task;
}

uint32_t MessageWindow::WaitClick(int icon, int channel) {
  ACT* const task = MakeWaitIcon(icon, channel);
  const ACTDeleter deleter(task);
  RunACTUntilEnded(task);
  // The result is copied out before the deleter leaves scope and takes the task, and the record
  // with it.
  return StateOf(task)->result;
}
