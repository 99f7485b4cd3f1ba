#include "game/run_loop.h"

#include <memory>

#include "core/diagnostics.h"
#include "core/exception_handle.h"
#include "game/main_window_globals.h"
#include "game/menu_commands.h"
#include "game/running_script.h"
#include "script/scr_gui/back_log.h"
#include "script/scr_gui/game_script.h"
#include "script/scr_gui/page_state.h"
#include "script/scr_gui/resume_page.h"
#include "script/scr_gui/save_file.h"
#include "script/scr_gui/script_file.h"
#include "script/scr_gui/seen_pictures.h"
#include "script/scr_gui/system_data.h"
#include "script/scr_gui/title_screen.h"
#include "script/script_command.h"
#include "script/script_globals.h"
#include "script/variables.h"

GameScript* g_GameScript = nullptr;

namespace {

// What the title answers.
constexpr int kTitleAgain = -1;
constexpr int kTitleQuit = 0;
constexpr int kTitleNewGame = 1;

void ClearPageStates() {
  for (PageStateRecord& record : g_PageState) record.state = 0;
}

// The page to start a new game from: after the page break in front of "PRSK" when the player skips the
// prologue. A script without that label (or without a page break in front of it) starts from the beginning.
int32_t NewGamePage(const GameScript& script) {
  if (g_PrologueSkip == 0) return -1;
  try {
    if (const ScriptCommand* page = script.FindLabel("PRSK")) return page->Aux();
  } catch (const TextScript::ScriptError2& error) {
    DebugPrintf("%s\n", error.text);
  }
  DebugPrintf("RunGame: no page to skip the prologue to; the game starts from the beginning.\n");
  return -1;
}

// The running game's script in g_GameScript, and what belongs to that game only: made when it begins,
// taken down whatever way it ends.
class GameScope {
 public:
  explicit GameScope(GameScript& script) : script_(script) { g_GameScript = &script; }
  ~GameScope() {
    if (!started_) {
      g_GameScript = nullptr;
      return;
    }
    script_.WriteSystemData();
    script_.FreeScenePlayFlags();
    ClearPageStates();
    ClearBackLog();
    g_SeenPictures.reset();
    g_GameScript = nullptr;
  }
  GameScope(const GameScope&) = delete;
  GameScope& operator=(const GameScope&) = delete;

  // The lists of the game, and what "save00.dat" holds for it.
  void Start() {
    started_ = true;
    ClearBackLog();
    g_SeenPictures = std::make_unique<PictureCodeList>();
    script_.ReadSystemData();
  }

 private:
  GameScript& script_;
  bool started_ = false;
};

// The title, the load or the new game's page, and the script's run: the next start code.
int PlayGame(GameScript& script, int code) {
  host::EnableMenuCommand(g_Menu, CMD_TITLE, true);
  g_PrologueSkip = 0;
  if (code < 2) {
    const int title = TitleScreen();
    if (title == kTitleAgain) return 1;
    if (title == kTitleQuit) return 0;
    code = title == kTitleNewGame ? 0 : title;
  }
  ClearPageStates();
  host::EnableMenuCommand(g_Menu, CMD_TITLE, true);
  host::EnableMenuCommand(g_Menu, CMD_LOAD, true);
  if (code >= 2) {
    ReadSaveFile(code - 1);
  } else {
    g_ResumePage = NewGamePage(script);
  }
  g_PrologueSkip = 0;
  g_ScenePlayMode = 0;
  const int next = script.Run(g_ResumePage);
  if (GetValue("REPR", 0) != 0) SetGameFlag(kPrologueSkipFlag);
  return next;
}

}  // namespace

int RunGame(const char* file_name, int code) {
  std::unique_ptr<char[]> text;  // the script's text, kept until its commands are gone
  const auto script = std::make_unique<GameScript>();
  GameScope game(*script);
  script->LoadJumpTable(LoadScriptFile("iv.txt").get(), "iv.txt");
  text = LoadScriptFile(file_name);
  script->Compile(text.get(), file_name);

  script->FreeScenePlayFlags();
  g_Variables.Clear();
  ClearPageStates();
  game.Start();
  try {
    return PlayGame(*script, code);
  } catch (const ExceptionHandle& error) {
    if (error.type == 1) return 0;
    throw;
  }
}
