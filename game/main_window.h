#pragma once

#include <cstdint>

#include "platform/game_window.h"
#include "platform/window_class.h"

// The game's one window. Run is the whole program between the process entry and its end: the settings and
// the command line, the window, the system, the settings written back.
class MainWindow : public GameWindow {
 public:
  MainWindow() = default;
  // Destroys a menu that is not attached (full screen keeps it detached); the window goes with Window.
  ~MainWindow() override;

  // Reads the process command line and the settings file (the "Options" setting after the command line),
  // opens the window, makes the program's folder the current one, runs the system and writes the settings
  // back. Answers 0.
  int Run();
  // The default font, the accelerators, the arrow cursor, menu 110 (without its debug popup unless a debug
  // option asked for it), the class "SORVIND" and the window of 800 × 600 client pixels centred on the
  // desktop: shown, in front, with the focus, in g_WindowHandle.
  void Open();
  // The devices, the display tree and the run loop (game/run_system.cpp): 0 after a normal run, 1 when
  // start-up failed.
  int RunSystem();

  // The close box and the menu commands (game/main_window_proc.cpp).
  intptr_t WindowProc(uint32_t message, uintptr_t wparam, intptr_t lparam) override;

  // g_ProgramDir from the first token that does not begin with "-": its drive and folder.
  static void GetProgramPath(const char* command_line);
  // The options of every token (game/options.cpp); g_DebugMode starts at 0.
  static void ParseOptions(const char* command_line);

 private:
  // A command id of the menu or the accelerators; false for ids it does not handle.
  bool OnCommand(uint32_t id);

  WindowClass window_class_;
};
