#include "script/scr_gui/game_script.h"

#include <cstring>
#include <string>

#include "core/sjis.h"
#include "game/display_objects.h"
#include "game/frame_requests.h"
#include "game/frame_step.h"
#include "game/screen_size.h"
#include "graphics/image.h"
#include "graphics/layer.h"
#include "graphics/screen.h"
#include "graphics/sprite.h"
#include "platform/streaming.h"
#include "script/scr_gui/button_frame_window.h"
#include "script/scr_gui/game_command.h"
#include "script/scr_gui/load_slot.h"
#include "script/scr_gui/page_state.h"
#include "script/scr_gui/picture_commands.h"
#include "script/scr_gui/presentation.h"
#include "script/scr_gui/script_file.h"
#include "script/scr_gui/sound_commands.h"
#include "script/script_exception.h"
#include "script/script_globals.h"
#include "script/variables.h"

namespace {

// What TextScript::Run answers.
constexpr int kAnswerEnded = 0;
constexpr int kAnswerTitle = 1;
constexpr int kAnswerLoad = 2;
constexpr int kAnswerStepBack = 3;

constexpr intptr_t kCallbackCloseAtOnce = 0x5000;
constexpr intptr_t kCallbackLoadScript = 0x5001;

// A screen-sized 32-bit image, black at full opacity.
Image* MakeScreenImage() {
  Image* image = CreateImage(32);
  image->Create(g_ScreenWidth, g_ScreenHeight);
  image->FillRect(nullptr, kColourBlack, 255);
  return image;
}

// The record's name, which a save file may have left without its terminator.
std::string NameOf(const PageStateRecord& record) {
  return std::string(record.name, strnlen(record.name, sizeof record.name));
}

void CopyVariables(const VariableTable& from, VariableTable& to) {
  to.Clear();
  from.ForEach([&to](const Variable& variable) { to.SetInt(variable.name.get(), variable.value); });
}

// A menu request that the last frame of a run turned into an exception is kept for the next frame, which
// runs where it can be taken (the title, the next run).
void KeepMenuRequest(int32_t code) {
  switch (code) {
    case SCRIPTEXC_TITLE:
      g_MenuRequest = MENUREQ_TITLE;
      break;
    case SCRIPTEXC_LOAD:
      g_MenuRequest = MENUREQ_LOAD;
      break;
    case SCRIPTEXC_BACK:
      g_MenuRequest = MENUREQ_BACK;
      break;
    default:
      break;
  }
}

}  // namespace

ScriptCommand* GameScript::NewNode() { return new GameCommand(Line()); }

int GameScript::Run(int page) {
  // For a step back before the first page break of this call: the variables it began with.
  VariableTable opening;
  CopyVariables(g_Variables, opening);
  const int first_page = page;
  for (;;) {
    int answer = kAnswerEnded;
    try {
      SetUpRun();
      RestorePage();
      answer = TextScript::Run(page);
    } catch (...) {
      TearDownRun(false);
      throw;
    }
    const int result = answer == kAnswerTitle ? 1 : answer == kAnswerLoad ? g_LoadSlot + 2 : 0;
    TearDownRun(true);
    if (answer != kAnswerStepBack) return result;

    // The step back: the current page starts again as it began, its pictures and sounds rebuilt from
    // g_PageState as a load would.
    if (g_CurrentPage == (first_page < 0 ? 0 : first_page)) {
      page = first_page;
      CopyVariables(opening, g_Variables);
    } else {
      page = g_CurrentPage;
      CopyVariables(g_PageVariables, g_Variables);
    }
  }
}

void GameScript::SetUpRun() {
  g_SkipMode = SkipModeWords{};
  g_TextShown = 0;
  debug_jump_request_ = 0;

  g_LayerRoot = new Layer;
  g_Screen->AddChild(g_LayerRoot);
  for (Layer*& group : g_LayerGroups) {
    group = new Layer;
    g_LayerRoot->AddChild(group);
  }

  g_BackgroundSprite = new Sprite(MakeScreenImage(), nullptr, 0);
  g_LayerGroups[kBackgroundGroup]->AddChild(g_BackgroundSprite);
  g_WorkImage = MakeScreenImage();
  g_Transition = TRANSITION_FADED;

  g_MessageBox = MakeMessageBox(g_LayerGroups[kMessageGroup]);
}

void GameScript::RestorePage() {
  const PageStateRecord& music = g_PageState[kPageMusic];
  if (music.state != 0) PlayBgmOrVoice(0, NameOf(music).c_str(), 1);
  // A sound that played once is not repeated.
  const PageStateRecord& loop1 = g_PageState[kPageLoopSound1];
  if (loop1.state == kLoopSoundLooping) PlaySe(1, NameOf(loop1).c_str(), 1);
  const PageStateRecord& loop2 = g_PageState[kPageLoopSound2];
  if (loop2.state == kLoopSoundLooping) PlaySe(2, NameOf(loop2).c_str(), 1);

  // A composed picture is shown by the first text line or choice of the run.
  const PageStateRecord& background = g_PageState[kPageBackground];
  switch (background.state) {
    case kBackgroundBlack:
      g_Transition |= TRANSITION_FADED;
      ShowPlainBackground(kColourBlack);
      break;
    case kBackgroundWhite:
      g_Transition |= TRANSITION_FADED;
      ShowPlainBackground(kColourWhite);
      break;
    case kBackgroundGrp:
      g_Transition |= TRANSITION_COMPOSED;
      ShowGrpPicture(NameOf(background).c_str());
      break;
    case kBackgroundChr:
      g_Transition |= TRANSITION_COMPOSED;
      ShowCharacterPicture(NameOf(background).c_str(), static_cast<int>(CommandType::CHR));
      break;
    default:
      break;
  }
  const PageStateRecord& character = g_PageState[kPageCharacter];
  if (character.state != 0) {
    g_Transition |= TRANSITION_COMPOSED;
    ShowCharacterPicture(NameOf(character).c_str(), static_cast<int>(CommandType::CHL));
  }
}

void GameScript::TearDownRun(bool frame) {
  if (g_WorkImage != nullptr) g_WorkImage->Release();
  g_WorkImage = nullptr;
  if (g_BackgroundSprite != nullptr) {
    Image* background = g_BackgroundSprite->GetImage();
    g_BackgroundSprite->SetImage(nullptr);
    if (background != nullptr) background->Release();
    g_BackgroundSprite->Destroy();
    g_BackgroundSprite = nullptr;
  }
  // The message box and whatever else is left under the groups go with them.
  if (g_LayerRoot != nullptr) g_LayerRoot->Destroy();
  g_LayerRoot = nullptr;
  for (Layer*& group : g_LayerGroups) group = nullptr;
  g_MessageBox = nullptr;

  for (int channel = 0; channel < kStreamSlotCount; ++channel) StreamStop(channel);
  if (!frame) return;
  try {
    StepFrame();
  } catch (const ScriptException& exception) {
    KeepMenuRequest(exception.code);
  }
}

intptr_t GameScript::Callback(int code, intptr_t a, intptr_t) {
  switch (code) {
    case kCallbackCloseAtOnce:
      if (g_MessageBox != nullptr) CloseMessageBoxAtOnce(g_MessageBox);
      for (int channel = 0; channel < kSoundChannelCount; ++channel) {
        StreamStop(channel);
        g_SoundChannels[channel].name[0] = '\0';
      }
      return 1;
    case kCallbackLoadScript:
      return reinterpret_cast<intptr_t>(LoadScriptFile(reinterpret_cast<const char*>(a)).release());
    default:
      return 0;
  }
}

void GameScript::RequestDebugJump(const char* label) {
  SjisCopy(debug_jump_label_, sizeof debug_jump_label_, label != nullptr ? label : "");
  debug_jump_request_ = 1;
}
