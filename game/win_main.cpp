/*
 * Runs the game's one main window between setting up and freeing the matrix stack, and turns an
 * escaped ExceptionHandle into exit code 1. A second instance leaves before anything is set up.
 */
#include "game/win_main.h"

#include <memory>

#include "core/diagnostics.h"
#include "core/exception_handle.h"
#include "game/main_window.h"
#include "graphics/matrix_stack.h"
#include "host/window.h"
#include "platform/instance_handle.h"

// The timer resolution and the desktop's repaint after an error are the host's own business here.
int WinMain(host::InstanceHandle instance, host::InstanceHandle, const char*, int) {
  if (host::WindowClassInUse("SORVIND")) return 0;
  SetInstanceHandle(instance);
  MatrixStackInit(128);

  int code = 0;
  auto window = std::make_unique<MainWindow>();
  try {
    window->Run();
  } catch (const ExceptionHandle& error) {
    // The window is destroyed before the box appears; the reset after the handler then does
    // nothing.
    window.reset();
    if (error.type != 1) {
      MessageBoxPrintf(nullptr, "Sorvind Exception Error", "Type: %d\r\nSource: %s\r\nLine: %d\r\nPtr: %p\r\nMessage: %s",
                       error.type, error.source, error.line, error.pointer, error.message);
    }
    code = 1;
  }
  // Destroyed explicitly, so that the window is gone before the matrix stack is freed.
  window.reset();
  MatrixStackFree();
  return code;
}
