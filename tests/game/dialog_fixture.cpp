/*
 * Sets up the globals the dialogs rely on, namely the program's resources, an owner window,
 * settings and run state, and takes them down again at the end of the scope. What the dialogs send
 * and show is collected in a message log and a list of boxes, which the Take functions empty as
 * they read.
 */
#include "tests/game/dialog_fixture.h"

#include "game/game_settings.h"
#include "game/main_window_globals.h"
#include "host/message_box.h"
#include "host/window.h"
#include "platform/instance_handle.h"
#include "resources/program_resources.h"
#include "script/scr_gui/run_state.h"
#include "tests/support/message_log.h"

DialogHost::DialogHost() : program_(ProgramResourceText()) {
  SetInstanceHandle(&program_);
  if (g_WindowHandle == nullptr) window_ = g_WindowHandle = CreateLoggingWindow("dialog owner");
  g_Settings = GameSettings{};
  g_RunState = 0;
  host::TakeShownMessageBoxes();
  MessageLog().clear();
}

DialogHost::~DialogHost() {
  if (window_ != nullptr) {
    host::DestroyWindow(window_);
    g_WindowHandle = nullptr;
  }
  SetInstanceHandle(nullptr);
  MessageLog().clear();
}

std::vector<uint32_t> DialogHost::TakeCommands() {
  std::vector<uint32_t> commands;
  // Other messages are passed over, yet the whole log is emptied afterwards.
  for (const LoggedMessage& logged : MessageLog())
    if (logged.message == host::msg::kCommand) commands.push_back(host::LowWord(logged.wparam));
  MessageLog().clear();
  return commands;
}

std::vector<std::string> DialogHost::TakeBoxes() {
  std::vector<std::string> boxes;
  for (const host::ShownMessageBox& box : host::TakeShownMessageBoxes()) boxes.push_back(box.caption + ": " + box.text);
  return boxes;
}

uint32_t PixelAt(host::DialogHandle dialog, int id, int x, int y) {
  const host::PixelView view = host::GetDialogItemPixels(dialog, id);
  // A point outside answers a value that no 0xRRGGBB colour can equal.
  if (x < 0 || y < 0 || x >= view.width || y >= view.height) return 0xFFFFFFFF;
  // Bytes lie blue, green, red: 30 20 10 in hex reads as 0x102030.
  const uint8_t* pixel = view.Row(y) + x * 4;
  return uint32_t{pixel[2]} << 16 | uint32_t{pixel[1]} << 8 | pixel[0];
}
