#include "game/main_window.h"

#include <memory>

#include "core/act.h"
#include "core/diagnostics.h"
#include "dxdraw/display.h"
#include "dxdraw/driver_dialog.h"
#include "game/directx_version.h"
#include "game/display_objects.h"
#include "game/frame_requests.h"
#include "game/game_settings.h"
#include "game/menu_commands.h"
#include "game/program_options.h"
#include "game/run_loop.h"
#include "game/screen_repaint.h"
#include "game/screen_size.h"
#include "graphics/group_node.h"
#include "graphics/init_graphics.h"
#include "graphics/mmx_switch.h"
#include "graphics/screen.h"
#include "host/message_box.h"
#include "platform/input.h"
#include "platform/instance_handle.h"
#include "platform/sound_manager.h"
#include "platform/sound_settings.h"
#include "script/scr_gui/message_speed.h"
#include "script/scr_gui/sound_volume.h"

Display* g_Display = nullptr;
GroupNode* g_RootNode = nullptr;
Screen* g_Screen = nullptr;
host::WindowHandle g_WindowDC = nullptr;

namespace {

constexpr int kDisplayDepth = 24;

void ErrorBox(host::WindowHandle owner, const char* text) {
  host::ShowMessageBox(owner, text, "エラー", host::MessageBoxStyle{});
}

// The draw-speed item of g_DrawSpeed: "通常" for any value without one of its own.
uint32_t DrawSpeedItem(int32_t speed) {
  switch (speed) {
    case 2:
      return CMD_DRAW_SPEED1 + 1;
    case 4:
      return CMD_DRAW_SPEED1 + 2;
    case 8:
      return CMD_DRAW_SPEED1 + 3;
    case 16:
      return CMD_DRAW_SPEED1 + 4;
    case 0:
      return CMD_DRAW_AUTO;
    default:
      return CMD_DRAW_SPEED1;
  }
}

// What start-up has made, taken down in the order of a normal end whichever way the run ends: an early
// return, the end of the run loop, or an error on its way to WinMain. The window outlives what it
// repainted from.
class SystemParts {
 public:
  explicit SystemParts(GameWindow& window) : window_(window) {}
  ~SystemParts() {
    window_.SetScreen(nullptr);
    window_.SetDisplay(nullptr);
    if (g_Screen != nullptr) g_Screen->Destroy();
    g_Screen = nullptr;
    TermACT();
    if (g_RootNode != nullptr) g_RootNode->Destroy();
    g_RootNode = nullptr;
    if (g_Display != nullptr) {
      g_WindowedAtExit = g_Display->IsWindowed() ? 1 : 0;
      if (g_Display->DirectDraw() != nullptr) g_Display->DirectDraw()->RestoreDisplayMode();
      delete g_Display;
      g_Display = nullptr;
    }
    SoundExit();
  }
  SystemParts(const SystemParts&) = delete;
  SystemParts& operator=(const SystemParts&) = delete;

  // The window repaints from the display and the Screen from now on.
  void HandToWindow() {
    repaint_ = std::make_unique<ScreenRepaint>(g_Screen);
    window_.SetDisplay(g_Display);
    window_.SetScreen(repaint_.get());
  }

 private:
  GameWindow& window_;
  std::unique_ptr<ScreenRepaint> repaint_;
};

}  // namespace

int MainWindow::RunSystem() {
  InitACT();
  SystemParts parts(*this);
  const int version = DetectDirectXVersion();
  DebugPrintf("DirectX=%X\n", version);
  if (version < 0x700) {
    ErrorBox(handle_, "このゲームをプレイするには DirectX7か、それ以上のバーションをインストールする必要があります。");
    return 1;
  }

  // The refresh rate counts on Windows NT only; this host answers as one.
  const int full_screen = g_Settings.full_screen != 0 ? 1 : 0;
  g_Display = new ::Display;
  if (g_Display->Init(handle_, g_ScreenWidth, g_ScreenHeight, kDisplayDepth, full_screen,
                      g_SelectDriver != 0 ? ShowDriverDialog : nullptr, g_RefreshRate) != 0) {
    delete g_Display;
    g_Display = nullptr;
    ErrorBox(handle_, "ディスプレイの初期化に失敗しました。");
    return 1;
  }
  // In full screen the menu bar shows only while the pointer is at the top of the screen.
  if (!g_Display->IsWindowed()) {
    host::SetMenu(handle_, nullptr);
    host::DrawMenuBar(handle_);
  }
  g_Display->Clear(0);
  InitGraphics();
  if (g_NoMmx != 0) SetUseMmx(0);
  g_WindowDC = handle_;

  g_RootNode = new GroupNode;
  g_RootNode->SetPosition(POINT{0, 0});

  SoundParams sound;
  sound.enabled = g_SoundEnabled;
  sound.sample_rate = SoundRateFromSetting(g_SoundFreq);
  sound.channels = 2;
  sound.bits_per_sample = 16;
  sound.cooperative_level = 2;
  sound.high_priority = g_SoundPriority > 0 ? 1 : 0;
  if (SoundInit(handle_, sound) != 0) return 1;  // the sound manager has said why
  InputParams input;
  input.instance = GetInstanceHandle();
  input.window = handle_;
  input.tick = 1.0f / 60.0f;
  if (InputInit(input) == 0) return 1;  // the input has said why

  ApplyBgmVolume(g_Settings.enable_bgm);
  ApplyVoiceVolume(g_Settings.enable_voice);
  ApplySeVolume(g_Settings.enable_se);
  host::CheckMenuRadioCommand(menu_, CMD_SPEED_SLOW, CMD_SPEED_FASTEST, kMessageSpeedItems[g_MessageWait]);
  SetMessageSpeed(g_MessageWait);
  host::CheckMenuRadioCommand(menu_, CMD_AUTO_FIRST, CMD_AUTO_LAST, kAutoWaitItems[g_MessageSkip]);
  SetAutoWait(g_MessageSkip);

  g_Screen = new ::Screen;
  g_Screen->CreateTarget(g_ScreenWidth, g_ScreenHeight);
  host::CheckMenuRadioCommand(menu_, CMD_DRAW_SPEED1, CMD_DRAW_AUTO, DrawSpeedItem(g_DrawSpeed));
  // Automatic starts by painting every second frame.
  g_Screen->SetFrameSkip(g_DrawSpeed == 0 ? 1 : g_DrawSpeed - 1);
  g_RootNode->AddChild(g_Screen);
  parts.HandToWindow();

  try {
    RunGameLoop();
  } catch (const ExceptionHandle& error) {
    if (error.type != 1) DebugPrintException(error);
  }
  return 0;
}
