#include "game/frame_step.h"

#include "core/act.h"
#include "core/exception_handle.h"
#include "dxdraw/display.h"
#include "game/display_objects.h"
#include "game/frame_requests.h"
#include "game/input_state.h"
#include "game/main_window_globals.h"
#include "graphics/draw_context.h"
#include "graphics/group_node.h"
#include "graphics/screen.h"
#include "host/clock.h"
#include "host/window.h"
#include "script/script_exception.h"
#include "script/script_threads.h"

int32_t g_MenuRequest = MENUREQ_NONE;
int32_t g_QuitRequest = 0;
int32_t g_AppActive = 1;
int32_t g_CharTyped = 0;
int32_t g_DrawSpeed = 1;

namespace {

// How long one wait for a message lasts while the program is inactive: the pump then blocks instead of
// spinning, and still notices within this time a request made from another thread.
constexpr uint32_t kInactiveWaitMs = 50;

// Automatic draw speed: one frame skipped for every 16 ms the painting took.
constexpr uint32_t kMsPerSkippedFrame = 16;

[[noreturn]] void ThrowQuit(int line) { throw ExceptionHandle().SetSource("main", line).Format(1, nullptr, "Quit"); }

// The menu request as the exception that ends the wait in progress; clears it.
void TakeMenuRequest() {
  int32_t code = 0;
  switch (g_MenuRequest) {
    case MENUREQ_TITLE:
      code = SCRIPTEXC_TITLE;
      break;
    case MENUREQ_LOAD:
      code = SCRIPTEXC_LOAD;
      break;
    case MENUREQ_BACK:
      code = SCRIPTEXC_BACK;
      break;
    default:
      return;
  }
  g_MenuRequest = MENUREQ_NONE;
  throw ScriptException{code};
}

void Draw(DrawContext* context) {
  const uint32_t start = host::TimeGetTime();
  g_RootNode->Draw(context);
  // Measured only on the frames that painted (and always while nothing is skipped).
  if (g_DrawSpeed != 0 || g_Screen->SkipCountdown() != g_Screen->SkipSetting()) return;
  const uint32_t took = host::TimeGetTime() - start;  // modulo 2^32: a wrap of the counter does no harm
  g_Screen->SetFrameSkip(static_cast<int>(took / kMsPerSkippedFrame));
}

}  // namespace

void StepFrame() {
  SetScriptThreadPump(PumpMessages);
  if (YieldScriptThreads() != 0) {
    RunFrame();
  } else {
    host::Sleep(0);
  }
}

void RunFrame() {
  DrawContext context;
  context.window = g_WindowHandle;
  context.window_copy = g_Display->WindowCopy();

  PumpMessages();
  TakeMenuRequest();
  PollInput(&g_Input);
  if ((g_Input.down & INPUT_QUIT) != 0) ThrowQuit(340);

  ExecACTLevels(0, 0);
  ExecACTLevels(1, 1);
  g_RootNode->Update();
  ExecACTLevels(2, 2);
  Draw(&context);
  ExecACTLevels(3, 3);
  ExecACTLevels(4, 4);
  ExecACTLevels(5, 14);
  ExecACTLevels(15, 15);
}

void PumpMessages() {
  for (;;) {
    host::Message message;
    while (host::PeekMessage(&message)) {
      if (!host::TranslateAccelerator(g_WindowHandle, g_Accelerators, message)) host::TranslateMessage(message);
      host::DispatchMessage(message);
      if (g_QuitRequest != 0) ThrowQuit(297);
    }
    if (g_AppActive != 0) return;
    host::WaitMessage(kInactiveWaitMs);
  }
}
