/*
 * Opens the archives, loads what all games share, shows the logo, then plays games in a loop where
 * each answers the start code of the next. The archives and the system image live in globals, so
 * ReleaseData can take down whatever had been made when an error struck.
 */
#include "game/run_loop.h"

#include <string>

#include "core/archive_folder.h"
#include "core/archive_loading.h"
#include "core/block_pools.h"
#include "core/diagnostics.h"
#include "core/exception_handle.h"
#include "core/file_util.h"
#include "game/archives.h"
#include "game/data_dir.h"
#include "game/font_list.h"
#include "game/game_settings.h"
#include "game/main_window_globals.h"
#include "game/menu_commands.h"
#include "game/program_options.h"
#include "game/system_image.h"
#include "game/system_sounds.h"
#include "graphics/image.h"
#include "host/directory.h"
#include "platform/sound_manager.h"
#include "script/scr_gui/brand_screen.h"
#include "script/scr_gui/reset_variables.h"
#include "script/scr_gui/script_image.h"
#include "script/scr_gui/system_config.h"
#include "script/scr_gui/system_data.h"
#include "script/script_exception.h"
#include "script/script_threads.h"

Archive* g_SystemArchive = nullptr;
Archive* g_ScriptArchive = nullptr;
Archive* g_SoundArchive = nullptr;
std::string g_DataDir;
Image* g_SystemImage = nullptr;

namespace {

void EnableCommands(std::initializer_list<uint32_t> ids, bool enabled) {
  for (const uint32_t id : ids) host::EnableMenuCommand(g_Menu, id, enabled);
}

// Between games the scenario commands and the variable view are grey.
void GreyGameCommands() {
  if (g_Menu == nullptr) return;
  EnableCommands({CMD_TITLE, CMD_SAVE, CMD_LOAD, CMD_VARIABLES, CMD_STEP_BACK}, false);
  host::DrawMenuBar(g_WindowHandle);
}

void OpenArchives() {
  // The current folder is tried first, and its system.saf decides the folder for all three
  // archives.
  g_DataDir = FileExists("system.saf") ? "./" : "../data/";
  g_SystemArchive = CreateArchive((g_DataDir + "system.saf").c_str());
  // One loose file, _start.txt, switches both scripts and sounds to folders; the system archive is
  // a pack in either case.
  if (FileExists((g_DataDir + "script/data/_start.txt").c_str()) && g_UseArchives == 0) {
    g_ScriptArchive = CreateFolderArchive((g_DataDir + "script/data").c_str());
    g_SoundArchive = CreateFolderArchive((g_DataDir + "script/sound").c_str());
  } else {
    g_ScriptArchive = CreateArchive((g_DataDir + "script.saf").c_str());
    g_SoundArchive = CreateArchive((g_DataDir + "sound.saf").c_str());
  }
  if (g_SystemArchive == nullptr || g_ScriptArchive == nullptr || g_SoundArchive == nullptr)
    throw ExceptionHandle().SetSource("main", 490).Format(1, nullptr, "データがありません。");
}

// The logo runs before any game: a step back asked for meanwhile has nothing to go back to, and only ends it.
void ShowBrand() {
  // Swallowing the ScriptException lets control reach the line that enables these commands again.
  EnableCommands({CMD_SOUND_SETTINGS, CMD_SYSTEM_SETTINGS, CMD_HERO_NAME}, false);
  try {
    BrandScreen();
  } catch (const ScriptException&) {
  }
  EnableCommands({CMD_SOUND_SETTINGS, CMD_SYSTEM_SETTINGS, CMD_HERO_NAME}, true);
}

void TraceStart(int code) {
  if (code == 0) {
    DebugPrintf("Initial Start\n");
  } else if (code == 1) {
    DebugPrintf("Reset Start\n");
  } else {
    // Traced from 0: code 2 prints number 0, while RunGame loads save slot 1 for it.
    DebugPrintf("Load Start (number=%d)\n", code - 2);
  }
}

// Every record a game's script took from the pools goes back with it.
void CheckPoolEmpty(const BlockPool& pool, int line) {
  size_t alloc_size = 0;
  pool.GetUsage(&alloc_size, nullptr, nullptr, nullptr);
  // The caller passes the line, so the assertion tells which pool still holds records.
  if (alloc_size != 0) Assert("alloc_size == 0", "main", line, nullptr);
}

void RunGames() {
  OpenArchives();
  LoadSystemSounds();
  g_SystemImage = LoadScriptImage(g_SystemArchive, "SYSTEM", 0);
  ListFonts();
  // Multiplying before dividing keeps the precision of whole numbers: 50 percent gives 12750 / 100
  // = 127, and 100 percent gives 255.
  SoundSetMainVolume(VolumeToAttenuation(g_Settings.main_volume * 255 / 100));
  host::CreateDirectory("save");
  ResetSystemData();
  ReadSystemConfig();
  GreyGameCommands();
  ShowBrand();

  int code = 0;
  // Code 0 means the first start on the way in but the end on the way out, so the test has to come
  // after the game.
  do {
    ClearScriptThreads();
    GreyGameCommands();
    TraceStart(code);
    code = RunGame("_start.txt", code);
    StopAllSounds();
    // The pools can be checked only here, after RunGame has returned and destroyed its script.
    CheckPoolEmpty(BlockPool24, 596);
    CheckPoolEmpty(BlockPool12, 600);
    CheckPoolEmpty(BlockPool32, 605);
  } while (code != 0);
}

void CloseArchives() {
  // Pointers to the globals, so that the loop clears the variables themselves and not copies.
  for (Archive** archive : {&g_SystemArchive, &g_ScriptArchive, &g_SoundArchive}) {
    CloseArchive(*archive);
    *archive = nullptr;
  }
}

// The streams stop before the sound archive they read from closes.
void ReleaseData() {
  g_FontList.reset();
  // Null when an error came before the image was loaded.
  if (g_SystemImage != nullptr) g_SystemImage->Release();
  g_SystemImage = nullptr;
  ResetVariables();
  ResetPageVariables();
  StopAllSounds();
  CloseArchives();
}

}  // namespace

void RunGameLoop() {
  try {
    RunGames();
  } catch (const ExceptionHandle&) {
    // Releases before the error travels on; the bare throw passes the same exception object.
    ReleaseData();
    throw;
  }
  ReleaseData();
}
