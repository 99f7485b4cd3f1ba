/*
 * Takes the program from its command line to an open window and back to saved settings. Run fixes
 * the program folder first, because the settings path is built from it, then merges the options,
 * opens the window and hands control to RunSystem. Open fills the global handles that the frame
 * code reads, while the object keeps the menu and window handles itself.
 */
#include "game/main_window.h"

#include <memory>

#include "core/sjis.h"
#include "game/archives.h"
#include "game/default_font.h"
#include "game/display_objects.h"
#include "game/main_window_globals.h"
#include "game/program_options.h"
#include "game/program_paths.h"
#include "game/settings_file.h"
#include "host/command_line.h"
#include "host/directory.h"
#include "host/font.h"
#include "platform/instance_handle.h"

host::AcceleratorHandle g_Accelerators = nullptr;
host::MenuHandle g_Menu = nullptr;
host::Font* g_DefaultFont = nullptr;

namespace {

constexpr int kClientWidth = 800;
constexpr int kClientHeight = 600;
constexpr uint32_t kWindowStyle = 0x10CA0000;  // visible, caption, system menu, minimise box
constexpr int kMenuId = 110;
constexpr int kAcceleratorsId = 128;
constexpr int kIconId = 103;
constexpr int kDebugPopup = 2;  // "デバッグ"

// Owns g_DefaultFont.
std::unique_ptr<host::Font> default_font;

void MakeDefaultFont() {
  host::LogFont description;
  description.height = 16;
  description.width = 0;
  description.weight = host::kFontWeightNormal;
  description.charSet = host::kDefaultCharset;
  description.pitchAndFamily = host::kFixedPitch;
  SjisCopy(description.faceName, sizeof description.faceName, "ＭＳ ゴシック");
  default_font = host::Font::Create(description);
  // Borrowed pointer: it stays valid only while default_font keeps this same font.
  g_DefaultFont = default_font.get();
}

// The client rectangle centred on the desktop, then grown by the frame, caption and menu bar.
RECT CentredWindowRect() {
  const RECT desktop = host::DesktopRect();
  const int half_width = kClientWidth / 2;
  const int half_height = kClientHeight / 2;
  // On a 1920 × 1080 desktop at the origin the centre is (960, 540), so the client area runs from
  // (560, 240) to (1360, 840).
  const int centre_x = (desktop.left + desktop.right) / 2;
  const int centre_y = (desktop.top + desktop.bottom) / 2;
  const RECT client{centre_x - half_width, centre_y - half_height, centre_x + half_width, centre_y + half_height};
  return host::AdjustWindowRectEx(client, kWindowStyle, true, 0);
}

}  // namespace

MainWindow::~MainWindow() {
  // An attached menu is left alone, since the system destroys it together with its window.
  if (host::IsMenu(menu_) && host::GetMenu(handle_) != menu_) host::DestroyMenu(menu_);
  if (g_Menu == menu_) g_Menu = nullptr;
  if (g_WindowHandle == handle_) g_WindowHandle = nullptr;
}

int MainWindow::Run() {
  g_CommandLine = host::GetCommandLine();
  GetProgramPath(g_CommandLine.c_str());
  g_IniPath = g_ProgramDir + "\\sorvind.ini";
  const std::string options = ReadSettings(g_IniPath.c_str());
  ReadArchiveScramble(g_IniPath.c_str());
  // GetProgramPath has already run on the bare command line, so these tokens cannot be taken for
  // the program's path.
  if (!options.empty()) g_CommandLine += " " + options;
  // Must come before Open, which reads g_DebugMode to decide whether the debug popup stays.
  ParseOptions(g_CommandLine.c_str());

  Open();
  g_SystemArchive = g_ScriptArchive = nullptr;
  g_RootNode = nullptr;
  g_Screen = nullptr;
  host::SetCurrentDirectory(g_ProgramDir.c_str());
  RunSystem();
  // RunSystem's answer is not looked at, so the settings are written after a failed start-up as
  // well.
  WriteSettings(g_IniPath.c_str());
  return 0;
}

void MainWindow::Open() {
  MakeDefaultFont();
  g_Accelerators = host::LoadAccelerators(GetInstanceHandle(), kAcceleratorsId);
  SetCursor(host::PointerShape::Arrow);
  menu_ = host::LoadMenu(GetInstanceHandle(), kMenuId);
  g_Menu = menu_;
  if (g_DebugMode == 0 && menu_ != nullptr) host::DeleteMenuAt(menu_, kDebugPopup);

  window_class_.Init("SORVIND");
  window_class_.info.style |= host::class_style::kOwnDc;
  window_class_.info.background = host::StockBrush::Black;
  window_class_.info.icon = kIconId;
  window_class_.info.small_icon = kIconId;
  window_class_.info.cursor = host::PointerShape::Arrow;
  window_class_.Register();

  Create(0, "SORVIND", "Sorvind", kWindowStyle, CentredWindowRect(), nullptr, menu_);
  host::ShowWindow(handle_, true);
  host::SetForegroundWindow(handle_);
  host::UpdateWindow(handle_);
  host::SetFocus(handle_);
  g_WindowHandle = handle_;
}
