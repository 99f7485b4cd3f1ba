#include "script/scr_gui/picture_commands.h"

#include <cstring>
#include <string>

#include "game/archives.h"
#include "game/frame_step.h"
#include "game/main_window_globals.h"
#include "graphics/image.h"
#include "graphics/image_ref.h"
#include "host/message_box.h"
#include "script/scr_gui/background_fades.h"
#include "script/scr_gui/format_string.h"
#include "script/scr_gui/game_command.h"
#include "script/scr_gui/page_state.h"
#include "script/scr_gui/presentation.h"
#include "script/scr_gui/script_image.h"
#include "script/scr_gui/seen_pictures.h"
#include "script/scr_gui/system_config.h"
#include "script/script_util.h"

namespace {

constexpr size_t kPrefixSize = 3;  // of a GRP code, also the code of the seen-picture record
constexpr size_t kCharacterCodeSize = 7;
constexpr int kCharacterKindChl = static_cast<int>(CommandType::CHL);

// Loads the picture and composes it onto the work image at (x, 0) where it is not transparent. A missing
// picture is reported in a box naming the command kind, and composition goes on without it.
void ComposePicture(const std::string& name, int x, const char* kind) {
  const ImageRef image(LoadScriptImage(g_ScriptArchive, name.c_str(), 1));
  if (!image) {
    std::string text;
    FormatString(text, "%s:画像ファイル %s がありません。", kind, name.c_str());
    host::ShowMessageBox(g_WindowHandle, text.c_str(), "エラー", host::MessageBoxStyle{});
    return;
  }
  BlitParams params;
  params.flags = BLEND_COPY | BLIT_SRCTRANS;
  g_WorkImage->Blit(x, 0, image.get(), nullptr, nullptr, &params);
}

// The two characters of a character code at `at`; "00" where the code ends before them.
std::string Field(const char* code, size_t length, size_t at) {
  return at + 2 <= length ? std::string(code + at, 2) : std::string("00");
}

void RecordSeenPicture(const char* code) {
  const std::string prefix(code, strnlen(code, kPrefixSize));
  if (g_SeenPictures == nullptr || IsPictureSeen(prefix.c_str())) return;
  g_SeenPictures->push_back(prefix);
}

const char* CodeOf(const GameCommand& command) {
  const char* code = command.Arg(0);
  return code != nullptr ? code : "";
}

// BLACK and WHITE: a fade, or the plain picture at once while transitions are instant.
void ShowPlainPicture(void (*fade)(), uint32_t colour, uint8_t state) {
  if (TransitionsAreInstant()) {
    ShowPlainBackground(colour);
    StepFrame();
    g_Transition |= TRANSITION_FADED;
  } else {
    fade();
  }
  SetPageState(kPageBackground, state, nullptr);
  SetPageState(kPageCharacter, 0, nullptr);
}

}  // namespace

void ShowGrpPicture(const char* code) {
  const size_t length = std::strlen(code);
  if (length != 7 && length != 9) return;
  const std::string prefix(code, kPrefixSize);
  const size_t positions = length - kPrefixSize;
  ComposePicture(prefix + std::string(positions, '0'), 0, "GRP");
  // Each overlay's name holds its character where the code does, "0" everywhere else.
  for (size_t i = 0; i < positions; ++i) {
    const char overlay = code[kPrefixSize + i];
    if (overlay == '0') continue;
    std::string name = prefix + std::string(positions, '0');
    name[kPrefixSize + i] = overlay;
    ComposePicture(name, 0, "GRP");
  }
}

void ShowCharacterPicture(const char* code, int kind) {
  const bool chl = kind == kCharacterKindChl;
  const char* const kind_name = chl ? "CHL" : "CHR";
  // A code shorter than its seven characters shows what its whole fields name.
  const size_t length = strnlen(code, kCharacterCodeSize);
  const std::string letter = length > 0 ? std::string(1, code[0]) : std::string();
  const std::string scene = Field(code, length, 1);
  const std::string body = Field(code, length, 3);
  const std::string face = Field(code, length, 5);

  if (scene != "00") ComposePicture("H" + scene + "0000", 0, kind_name);
  const int x = FindCharPositionX(chl ? g_ChlPositions : g_ChrPositions, letter.empty() ? '\0' : letter[0]);
  if (body != "00") ComposePicture(letter + "00" + body + "00", x, kind_name);
  if (face != "00") ComposePicture(letter + "0000" + face, x, kind_name);
}

ScriptCommand* ExecuteGrp(GameCommand& command) {
  const char* code = CodeOf(command);
  if (EqualsIgnoreCase(code, "BLACK")) {
    ShowPlainPicture(FadeOutBackground, kColourBlack, kBackgroundBlack);
  } else if (EqualsIgnoreCase(code, "WHITE")) {
    ShowPlainPicture(FadeToWhite, kColourWhite, kBackgroundWhite);
  } else {
    SetPageState(kPageBackground, kBackgroundGrp, code);
    SetPageState(kPageCharacter, 0, nullptr);
    RecordSeenPicture(code);
    ShowGrpPicture(code);
    g_Transition |= TRANSITION_COMPOSED;
  }
  return command.NextCommand();
}

ScriptCommand* ExecuteChr(GameCommand& command) {
  const char* code = CodeOf(command);
  SetPageState(kPageBackground, kBackgroundChr, code);
  SetPageState(kPageCharacter, 0, nullptr);
  ShowCharacterPicture(code, static_cast<int>(CommandType::CHR));
  g_Transition |= TRANSITION_COMPOSED;
  return command.NextCommand();
}

ScriptCommand* ExecuteChl(GameCommand& command) {
  const char* code = CodeOf(command);
  SetPageState(kPageCharacter, 1, code);
  ShowCharacterPicture(code, static_cast<int>(CommandType::CHL));
  g_Transition |= TRANSITION_COMPOSED;
  return command.NextCommand();
}
