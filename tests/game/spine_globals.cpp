// The globals that the program's start-up makes, defined here until the start-up itself is built.
#include "game/archives.h"
#include "game/data_dir.h"
#include "game/default_font.h"
#include "game/display_objects.h"
#include "game/game_settings.h"
#include "game/main_window_globals.h"
#include "game/program_options.h"
#include "game/running_script.h"
#include "game/system_image.h"
#include "script/scr_gui/game_script.h"

host::WindowHandle g_WindowHandle = nullptr;
host::AcceleratorHandle g_Accelerators = nullptr;
host::Menu* g_Menu = nullptr;
Display* g_Display = nullptr;
GroupNode* g_RootNode = nullptr;
Screen* g_Screen = nullptr;
// The run loop opens the script archive for the program; the suites open their own.
Archive* g_ScriptArchive = nullptr;
Archive* g_SoundArchive = nullptr;
std::string g_DataDir;
host::Font* g_DefaultFont = nullptr;
Image* g_SystemImage = nullptr;
GameSettings g_Settings;
int32_t g_DebugMode = 0;
GameScript* g_GameScript = nullptr;
