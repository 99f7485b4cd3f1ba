#include "script/scr_gui/page_wait.h"

#include "core/stopwatch.h"
#include "game/button_frame_window.h"
#include "game/frame_requests.h"
#include "game/frame_step.h"
#include "game/game_settings.h"
#include "game/input_state.h"
#include "game/input_wait.h"
#include "game/main_window_globals.h"
#include "game/message_window.h"
#include "game/program_options.h"
#include "game/system_image.h"
#include "graphics/hover_tracker.h"
#include "graphics/sprite.h"
#include "host/menu.h"
#include "platform/streaming.h"
#include "script/scr_gui/back_log.h"
#include "script/scr_gui/back_log_screen.h"
#include "script/scr_gui/game_command.h"
#include "script/scr_gui/game_script.h"
#include "script/scr_gui/load_slot.h"
#include "script/scr_gui/message_boxes.h"
#include "script/scr_gui/presentation.h"
#include "script/scr_gui/quick_save.h"
#include "script/scr_gui/run_state.h"
#include "script/scr_gui/timed_message.h"
#include "script/scr_gui/system_data.h"
#include "script/scr_gui/text_line.h"
#include "script/script_exception.h"
#include "script/script_globals.h"
#include "script/variables.h"

namespace {

constexpr uint32_t kMenuSave = 40010;           // "セーブする(&S)"
constexpr uint32_t kMenuShowVariables = 40013;  // "変数表示"

constexpr int kVoiceChannel = 3;
constexpr uint32_t kSkipCheckMs = 100;  // how long a skipping page listens for the player
constexpr uint32_t kAutoWaitWithoutSetting = 100;
constexpr uint32_t kBlinkMs = 200;
constexpr uint32_t kSavedNoticeMs = 2000;
constexpr uint32_t kShiftKeys = INPUT_LSHIFT | INPUT_RSHIFT;
constexpr int kClickOrSkipKey = kWaitClick | kWaitSkipKey;
constexpr uint32_t kBlack = 0x000000;

void StopVoice() { StreamStopById(StreamGetId(kVoiceChannel)); }
bool VoicePlays() { return StreamIsPlaying(StreamGetId(kVoiceChannel)) != 0; }

// The page goes on by itself while skipping (unless the page was not read and that stops it, or the player
// cuts in) and in auto mode (unless the player clicks); else it waits.
bool NeedsWait(int32_t next_page, const MessageWindow& window) {
  SkipModeWords& modes = g_SkipMode;
  if (modes.mode != kSkipOff) {
    if (g_Settings.text_skip1 != 0 && TestGameFlag(next_page) == 0) {
      modes.mode = kSkipOff;
      return true;
    }
    if (modes.mode == kSkipButton) {
      if (WaitInputTimeout(kSkipCheckMs, kClickOrSkipKey) == 0) return false;
      modes.mode = kSkipOff;
      return true;
    }
    if (modes.mode == kSkipHeldShift) {
      StepFrame();
      if ((g_Input.down & kShiftKeys) != 0) {
        WaitInputTimeout(kSkipCheckMs, 0);
        return false;
      }
      modes.mode = kSkipOff;
    }
    return true;
  }
  if (modes.auto_advance == 0) return true;
  // The voice is heard out first; a click meanwhile ends auto mode, yet the page still goes on unless the
  // player clicks again within the auto wait.
  while (VoicePlays()) {
    StepFrame();
    if ((g_Input.pressed & INPUT_LBUTTON) != 0) {
      modes.auto_advance = 0;
      break;
    }
  }
  const uint32_t wait = window.autoWait != 0 ? 2 * static_cast<uint32_t>(window.autoWait) : kAutoWaitWithoutSetting;
  if ((WaitInputTimeout(wait, kClickOrSkipKey) & INPUT_LBUTTON) == 0) return false;
  modes.auto_advance = 0;
  return true;
}

// The skip and auto buttons lit while their mode is on, the others idle.
void ShowButtonLevels(ButtonFrameWindow& box) {
  for (int k = 0; k < ButtonFrameWindow::kButtonCount; ++k) {
    const bool lit = (k == ButtonFrameWindow::kSkip && g_SkipMode.mode != kSkipOff) ||
                     (k == ButtonFrameWindow::kAuto && g_SkipMode.auto_advance != 0);
    box.SetButtonLevel(k, lit ? ButtonFrameWindow::kLitLevel : ButtonFrameWindow::kIdleLevel);
  }
}

// Skipping is offered where the next page was read, or everywhere when unread pages do not stop it.
void ShowSkipButton(ButtonFrameWindow& box, int32_t next_page) {
  const bool offered = TestGameFlag(next_page) != 0 || g_Settings.text_skip1 == 0;
  box.Button(ButtonFrameWindow::kSkip)->SetFlags(Node::kVisible, offered);
}

// The blinking icon of one wait, in the box.
class WaitIcon {
 public:
  explicit WaitIcon(ButtonFrameWindow& box) {
    SpriteCell cell;
    cell.width = kSize;
    cell.height = kSize;
    cell.source = RECT{752, 408, 752 + kSize, 408 + kSize};
    sprite_ = new Sprite(g_SystemImage, &cell, BLIT_SRCTRANS);
    sprite_->SetPositionF(752, 160);
    box.AddChild(sprite_);
    blink_.Start();
  }
  ~WaitIcon() { sprite_->Destroy(); }
  WaitIcon(const WaitIcon&) = delete;
  WaitIcon& operator=(const WaitIcon&) = delete;

  void Blink() {
    if (!blink_.IsElapsed(kBlinkMs)) return;
    sprite_->SetFlags(Node::kVisible, !sprite_->IsVisible());
    blink_.Start();
  }

 private:
  static constexpr int kSize = 24;
  Sprite* sprite_ = nullptr;
  Stopwatch blink_;
};

// A click on the box's button; true when the wait ends with it.
bool PressButton(ButtonFrameWindow& box, int button) {
  switch (button) {
    case ButtonFrameWindow::kBackLog:
      box.Hide();
      BackLogScreen();
      box.Show();
      return false;
    case ButtonFrameWindow::kSkip:
      if (!box.Button(button)->IsVisible()) return false;
      g_SkipMode.mode = kSkipButton;
      return true;
    case ButtonFrameWindow::kAuto:
      g_SkipMode.auto_advance = 1;
      return true;
    case ButtonFrameWindow::kQuickSave:
      if (g_ScenePlayMode == 0 && QuickSave() != 0) ShowTimedMessage("セーブしました", kSavedNoticeMs);
      return false;
    case ButtonFrameWindow::kQuickLoad:
      if (YesNoBox("ロードしてもよろしいですか？") != 0) {
        const int slot = FindQuickSaveSlot();
        if (slot != -1) {
          SetLoadSlot(slot);
          g_MenuRequest = MENUREQ_LOAD;  // the next frame ends the run with it
        }
      }
      return false;
    default:
      return false;
  }
}

// The turns of the wait, one frame each, until the player goes on.
void TurnUntilGoingOn(ButtonFrameWindow& box, WaitIcon& icon, int32_t next_page) {
  HoverTracker tracker;
  int lit = -1;
  for (;;) {
    StepFrame();
    icon.Blink();
    if ((g_RunState & RUNSTATE_TEXTSKIP1) != 0) {
      ShowSkipButton(box, next_page);
      g_RunState &= ~RUNSTATE_TEXTSKIP1;
    }
    const int hovered =
        tracker.Update(box.HitRects(), ButtonFrameWindow::kButtonCount, g_Input.mouse_x, g_Input.mouse_y, nullptr);
    if (hovered != lit) {
      if (lit >= 0) box.SetButtonLevel(lit, ButtonFrameWindow::kIdleLevel);
      if (hovered >= 0) box.SetButtonLevel(hovered, ButtonFrameWindow::kLitLevel);
      lit = hovered;
    }
    if (hovered >= 0 && (g_Input.pressed & INPUT_LBUTTON) != 0) {
      if (PressButton(box, hovered)) return;
      continue;
    }
    // The right button or cancel hides the box until the next click, which may go on at once.
    if ((g_Input.pressed & (INPUT_RBUTTON | INPUT_CANCEL)) != 0) {
      box.Hide();
      StepFrame();
      WaitClick();
      box.Show();
    }
    if ((g_Input.down & kShiftKeys) != 0) {
      g_SkipMode.mode = kSkipHeldShift;
      return;
    }
    if ((g_Input.pressed & (INPUT_LBUTTON | INPUT_ENTER)) != 0) return;
    if ((g_RunState & RUNSTATE_FONT) != 0) {
      MessageWindow& window = *box.Window();
      ApplyFontChange(window);
      window.Clear(0);
      window.SetCursor(0, 0);
      if (!g_BackLog.empty()) PrintLineAtOnce(window, g_BackLog.back().text.c_str());
    }
  }
}

void WaitForPlayer(ButtonFrameWindow& box, int32_t next_page) {
  WaitIcon icon(box);
  ShowSkipButton(box, next_page);
  box.Button(ButtonFrameWindow::kQuickSave)->SetFlags(Node::kVisible, g_ScenePlayMode == 0);
  try {
    TurnUntilGoingOn(box, icon, next_page);
  } catch (const ScriptException&) {
    StopVoice();
    StepFrame();
    throw;
  }
  StopVoice();
  StepFrame();
  // A button left lit under the pointer would stay so until the next wait.
  ShowButtonLevels(box);
}

}  // namespace

WaitMenuItems::WaitMenuItems() {
  host::EnableMenuCommand(g_Menu, kMenuShowVariables, true);
  if (g_ScenePlayMode == 0) host::EnableMenuCommand(g_Menu, kMenuSave, true);
}

WaitMenuItems::~WaitMenuItems() {
  host::EnableMenuCommand(g_Menu, kMenuSave, false);
  host::EnableMenuCommand(g_Menu, kMenuShowVariables, false);
}

void WaitAtPageBreak(int32_t next_page) {
  {
    const WaitMenuItems menu_items;
    if (g_TextShown != 0) {
      ButtonFrameWindow& box = *g_MessageBox;
      const bool wait = NeedsWait(next_page, *box.Window());
      ShowButtonLevels(box);
      if (wait) WaitForPlayer(box, next_page);
      box.Window()->Clear(0);
      StepFrame();
      g_TextShown = 0;
    }
  }
  SavePageVariables();
}

bool TakeDebugJump(const GameCommand& command, ScriptCommand** target) {
  auto* const script = static_cast<GameScript*>(command.Script());
  if (g_DebugMode == 0 || script == nullptr || script->DebugJumpRequest() == 0) return false;
  script->ClearDebugJumpRequest();
  ShowPlainBackground(kBlack);
  StepFrame();
  g_Transition |= TRANSITION_FADED;
  *target = script->FindLabel(script->DebugJumpLabel());
  return true;
}

ScriptCommand* ExecutePage(GameCommand& command) {
  SetGameFlag(g_CurrentPage);
  WaitAtPageBreak(command.Aux());
  g_CurrentPage = command.Aux();
  ScriptCommand* target = nullptr;
  if (TakeDebugJump(command, &target)) return target;
  return command.NextCommand();
}
