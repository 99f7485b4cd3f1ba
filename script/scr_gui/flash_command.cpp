#include "script/scr_gui/ending_commands.h"

#include "game/display_objects.h"
#include "game/frame_step.h"
#include "game/input_wait.h"
#include "game/screen_size.h"
#include "graphics/canvas_sprite.h"
#include "graphics/node_ref.h"
#include "graphics/screen.h"
#include "script/scr_gui/game_command.h"
#include "script/scr_gui/presentation.h"
#include "script/variables.h"

namespace {

constexpr uint32_t kFlashMs = 100;  // white, and the gap after it

}  // namespace

ScriptCommand* ExecuteFls(GameCommand& command) {
  const char* const count_text = command.Arg(0);
  const int32_t count = count_text != nullptr ? GetValue(count_text, 0) : 0;
  // Above everything; a menu request during the flashes takes it away before it is passed on.
  NodeRef<CanvasSprite32> flash(new CanvasSprite32(g_ScreenWidth, g_ScreenHeight));
  flash->Hide();
  flash->CanvasImage().FillRect(nullptr, kColourWhite, 255);
  g_Screen->AddChild(flash.get());
  for (int32_t k = 0; k < count; ++k) {
    flash->Show();
    WaitInputTimeout(kFlashMs, 0);
    if (k == count - 1) break;
    flash->Hide();
    WaitInputTimeout(kFlashMs, 0);
  }
  g_Transition |= TRANSITION_FADED;
  ShowPlainBackground(kColourWhite);
  flash.reset();
  StepFrame();
  return command.NextCommand();
}
