/*
 * Turns window messages into flags, settings and dialogs. WindowProc answers the messages it knows
 * and passes the rest to GameWindow; menu and accelerator commands go through OnCommand, whose
 * false answer sends them down the same path. Closing, title, load and step back only leave a
 * request word behind, which PumpMessages or RunFrame later throws as an exception.
 */
#include "game/main_window.h"

#include "game/display_objects.h"
#include "game/frame_requests.h"
#include "game/menu_commands.h"
#include "graphics/screen.h"
#include "host/message_box.h"
#include "script/scr_gui/debug_window.h"
#include "script/scr_gui/load_slot.h"
#include "script/scr_gui/manual_screen.h"
#include "script/scr_gui/message_speed.h"
#include "script/scr_gui/save_load_dialog.h"
#include "script/scr_gui/settings_dialogs.h"
#include "script/scr_gui/timed_message.h"

namespace {

// The frame-skip words and the draw speed of each draw-speed item, from 40004.
struct DrawSpeedItem {
  int skip;
  int32_t speed;
};
// Skip is speed minus one: painting every 4th frame skips 3. The last pair is the automatic item,
// where speed 0 makes the frame code measure the painting and choose the skip itself, 40 ms giving
// 40 / 16 = 2.
constexpr DrawSpeedItem kDrawSpeeds[] = {{0, 1}, {1, 2}, {3, 4}, {7, 8}, {15, 16}, {0, 0}};

bool Asked(host::WindowHandle owner, const char* caption, const char* text, host::MessageBoxStyle style) {
  style.buttons = host::MessageBoxButtons::YesNo;
  // Any answer but Yes counts as a refusal.
  return host::ShowMessageBox(owner, text, caption, style) == host::MessageBoxAnswer::Yes;
}

}  // namespace

// Nothing here interrupts the game: the close box and the commands that change its course set a request
// that the next frame turns into an exception. The settings dialogs run at once, modal.
intptr_t MainWindow::WindowProc(uint32_t message, uintptr_t wparam, intptr_t lparam) {
  switch (message) {
    case host::msg::kClose: {
      host::MessageBoxStyle style;
      style.icon = host::MessageBoxIcon::Question;
      style.default_button = 1;  // No
      if (Asked(handle_, "終了", "終了してもよろしいですか？", style)) g_QuitRequest = 1;
      return 0;
    }
    case host::msg::kActivateApp:
      GameWindow::WindowProc(message, wparam, lparam);
      // Read after the base class has handled the message; a 0 here keeps PumpMessages waiting
      // until the program is active again.
      g_AppActive = Active();
      return 0;
    case host::msg::kSetCursor:
      return host::DefWindowProc(handle_, message, wparam, lparam);
    case host::msg::kChar:
      g_CharTyped = 1;
      return 0;
    case host::msg::kCommand:
      if (OnCommand(host::LowWord(wparam))) return 0;
      break;
    default:
      break;
  }
  return GameWindow::WindowProc(message, wparam, lparam);
}

bool MainWindow::OnCommand(uint32_t id) {
  if (id >= CMD_DRAW_SPEED1 && id <= CMD_DRAW_AUTO) {
    host::CheckMenuRadioCommand(menu_, CMD_DRAW_SPEED1, CMD_DRAW_AUTO, id);
    if (g_Screen != nullptr) {
      const DrawSpeedItem& item = kDrawSpeeds[id - CMD_DRAW_SPEED1];
      g_Screen->SetFrameSkip(item.skip);
      g_DrawSpeed = item.speed;
    }
    return true;
  }
  if (id >= CMD_SPEED_SLOW && id <= CMD_SPEED_FASTEST) {
    host::CheckMenuRadioCommand(menu_, CMD_SPEED_SLOW, CMD_SPEED_FASTEST, id);
    // The ids run against the index: 40017 gives 3, the slowest, and 40020 gives 0.
    SetMessageSpeed(static_cast<int>(CMD_SPEED_FASTEST - id));
    return true;
  }
  if (id >= CMD_AUTO_FIRST && id <= CMD_AUTO_LAST) {
    host::CheckMenuRadioCommand(menu_, CMD_AUTO_FIRST, CMD_AUTO_LAST, id);
    // Also reversed, except that the first id stands for 0: 40022 gives 4 and 40025 gives 1.
    SetAutoWait(id == CMD_AUTO_FIRST ? 0 : static_cast<int>(CMD_AUTO_LAST + 1 - id));
    return true;
  }
  switch (id) {
    case CMD_QUIT:
      // Sent through the close box's own path, so the menu item asks the same question first.
      host::SendMessage(handle_, host::msg::kClose, 0, 0);
      return true;
    case CMD_FULL_SCREEN:
      ToggleFullScreen();
      return true;
    case CMD_TITLE:
      g_MenuRequest = MENUREQ_TITLE;
      return true;
    case CMD_SAVE:
      if (ShowSaveLoadDialog(0) != -1) ShowTimedMessage("セーブしました", 2000);
      return true;
    case CMD_LOAD: {
      const int index = ShowSaveLoadDialog(1);
      if (index != -1) {
        // Stored before the request is raised, because the load acts on the slot set here.
        SetLoadSlot(index);
        g_MenuRequest = MENUREQ_LOAD;
      }
      return true;
    }
    case CMD_STEP_BACK:
      if (Asked(handle_, "確認", "シナリオを少し戻ります。よろしいですか？", {})) g_MenuRequest = MENUREQ_BACK;
      return true;
    case CMD_VARIABLES:
      ShowDebugWindow();
      return true;
    case CMD_FLAGS:
      ShowFlagDialog();
      return true;
    case CMD_SOUND_SETTINGS:
      ShowSoundSettings();
      return true;
    case CMD_SYSTEM_SETTINGS:
      ShowSystemSettings();
      return true;
    case CMD_HERO_NAME:
      ShowHeroNameDialog();
      return true;
    case CMD_MANUAL:
      ManualScreen();
      return true;
    default:
      return false;
  }
}
