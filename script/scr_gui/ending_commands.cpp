#include "script/scr_gui/ending_commands.h"

#include "game/button_frame_window.h"
#include "game/frame_step.h"
#include "game/input_wait.h"
#include "game/run_act.h"
#include "game/screen_size.h"
#include "game/window_acts.h"
#include "graphics/canvas_sprite.h"
#include "graphics/layer.h"
#include "script/scr_gui/background_fades.h"
#include "script/scr_gui/ending_screen.h"
#include "script/scr_gui/game_command.h"
#include "script/scr_gui/page_wait.h"
#include "script/scr_gui/presentation.h"
#include "script/script_exception.h"
#include "script/script_globals.h"

namespace {

constexpr int kOpaque = 255;
constexpr int kCoverStep = 5;
constexpr uint32_t kStillnessMs = 3000;

// Black fades in over the story and the message box, which then goes; three seconds that no input shortens.
// The cover stays in the message group, which the end of the run takes down.
void FadeToBlack() {
  auto* const cover = new CanvasSprite32(g_ScreenWidth, g_ScreenHeight);
  cover->CanvasImage().FillRect(nullptr, kColourBlack, kOpaque);
  g_LayerGroups[kMessageGroup]->AddChild(cover);
  for (int level = 0; level <= kOpaque; level += kCoverStep) ShowAlphaLevel(cover, level);
  if (g_MessageBox != nullptr) g_MessageBox->Hide();
  g_TextShown = 0;
  StepFrame();
  WaitInputTimeout(kStillnessMs, 0);
}

[[noreturn]] void BackToTitle() { throw ScriptException{SCRIPTEXC_TITLE}; }

}  // namespace

ScriptCommand* ExecuteTof(GameCommand& command) {
  if (g_MessageBox != nullptr && g_MessageBox->IsVisible())
    RunACTToEnd(CloseWindowAct, static_cast<FrameWindow*>(g_MessageBox));
  g_TextShown = 0;
  return command.NextCommand();
}

ScriptCommand* ExecuteEnd(GameCommand&) {
  FadeToBlack();
  EndingScreen();
  BackToTitle();
}

ScriptCommand* ExecuteEnd1(GameCommand&) {
  FadeToBlack();
  BackToTitle();
}

ScriptCommand* ExecuteSed(GameCommand& command) {
  if (g_ScenePlayMode == 0) return command.NextCommand();
  // The replayed scene's last wait: the story's read flags and current page are not the replay's to change.
  WaitAtPageBreak(command.Aux());
  return nullptr;
}
