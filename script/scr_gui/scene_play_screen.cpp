#include "script/scr_gui/scene_play_screen.h"

#include <string>

#include "core/xml_node.h"
#include "game/main_window_globals.h"
#include "game/running_script.h"
#include "host/menu.h"
#include "script/scr_gui/game_script.h"
#include "script/scr_gui/page_state.h"
#include "script/scr_gui/sound_commands.h"
#include "script/scr_gui/system_config.h"
#include "script/scr_gui/thumbnail_screen.h"
#include "script/script_command.h"
#include "script/script_exception.h"
#include "script/script_globals.h"
#include "script/script_util.h"

namespace {

constexpr int kMusicChannel = 0;
constexpr uint32_t kMenuTitle = 40003;  // during a replay: back to the replay screen
constexpr uint32_t kMenuLoad = 40011;
constexpr char kReplayMenuText[] = "再生メニューに戻る(&X)";
constexpr int kRunLoaded = 2;  // GameScript::Run answers the slot to load + 2

bool IsUnlocked(const char* flag) { return g_GameScript != nullptr && g_GameScript->IsScenePlayFlagSet(flag) != 0; }

void PlayTitleMusic() { PlayBgmOrVoice(kMusicChannel, g_TitleBgm.c_str(), 0); }

const ThumbnailScreenKind kScenePlay = {"sceneplay", "title/s_thumb1", "title/s_p%d", IsUnlocked, PlayTitleMusic};

// While a scene replays: the menu offers the way back and a load, nothing of the page state is restored,
// and the script's variables stay as they are. Put back however the replay ends.
class ReplayMode {
 public:
  ReplayMode() {
    if (g_Menu != nullptr) {
      host::EnableMenuCommand(g_Menu, kMenuTitle, true);
      host::EnableMenuCommand(g_Menu, kMenuLoad, true);
      if (const host::MenuItem* item = g_Menu->FindCommand(kMenuTitle)) {
        kept_text_ = item->text;
        host::SetMenuCommandText(g_Menu, kMenuTitle, kReplayMenuText);
      }
    }
    g_ScenePlayMode = 1;
    for (PageStateRecord& record : g_PageState) record.state = 0;
  }
  ~ReplayMode() {
    g_ScenePlayMode = 0;
    if (g_Menu != nullptr && g_Menu->FindCommand(kMenuTitle) != nullptr)
      host::SetMenuCommandText(g_Menu, kMenuTitle, kept_text_.c_str());
  }
  ReplayMode(const ReplayMode&) = delete;
  ReplayMode& operator=(const ReplayMode&) = delete;

 private:
  std::string kept_text_;
};

// The page break in front of the label. No script command runs here, so a label error is reported as
// the interpreter reports its own, naming the script (line 0 for a label that is missing).
ScriptCommand* FindScene(const GameScript& script, const char* label) {
  ScriptCommand* found = nullptr;
  try {
    found = script.FindLabel(label);
  } catch (const TextScript::ScriptError2& error) {
    ThrowScriptReport(script.FileName(), error.line, "Runtime Error", error.text);
  }
  if (found == nullptr) {
    TextScript::ScriptError2 error;
    FormatScriptError(error, 0, "ラベルが見つかりません。[%s]", label);
    ThrowScriptReport(script.FileName(), error.line, "Runtime Error", error.text);
  }
  return found;
}

// Answers what the run answered; 0 when nothing was replayed.
int ReplayScene(ThumbnailScreen& screen, const XmlNode& entry) {
  GameScript& script = *g_GameScript;
  const XmlAttribute* flag = entry.GetAttribute("flag");
  const ScriptCommand* scene = FindScene(script, flag->value.c_str());
  if (scene->Type() != CommandType::PAGE) return 0;
  screen.Hide();
  const ReplayMode mode;
  return script.Run(scene->Aux());
}

}  // namespace

void ScenePlayScreen() {
  ThumbnailScreen screen(kScenePlay);
  screen.Build();
  while (const XmlNode* entry = screen.WaitEntry()) {
    if (ReplayScene(screen, *entry) >= kRunLoaded) throw ScriptException{SCRIPTEXC_LOAD};
    screen.Build();
  }
}
