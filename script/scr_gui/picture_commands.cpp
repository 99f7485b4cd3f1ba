/*
 * Turns a picture code into layers on g_WorkImage. The Execute functions write the code to the
 * page state, compose, and set TRANSITION_COMPOSED; only ExecuteGrp also knows BLACK and WHITE,
 * which run a fade or show the plain background at once. The Show functions only compose, so
 * calling them directly leaves the page state and the transition bits alone.
 */
#include "script/scr_gui/picture_commands.h"

#include <cstring>
#include <string>

#include "game/frame_step.h"
#include "graphics/image.h"
#include "script/scr_gui/background_fades.h"
#include "script/scr_gui/game_command.h"
#include "script/scr_gui/page_state.h"
#include "script/scr_gui/picture_layers.h"
#include "script/scr_gui/presentation.h"
#include "script/scr_gui/seen_pictures.h"
#include "script/scr_gui/system_config.h"
#include "script/script_util.h"

namespace {

constexpr size_t kPrefixSize = 3;  // of a GRP code, also the code of the seen-picture record
constexpr size_t kCharacterCodeSize = 7;
constexpr int kCharacterKindChl = static_cast<int>(CommandType::CHL);

// Onto the work image, where every picture command composes.
void ComposePicture(const std::string& name, int x, const char* kind) {
  ComposePictureLayer(*g_WorkImage, name, x, kind);
}

// The two characters of a character code at `at`; "00" where the code ends before them.
std::string Field(const char* code, size_t length, size_t at) {
  return at + 2 <= length ? std::string(code + at, 2) : std::string("00");
}

void RecordSeenPicture(const char* code) {
  // The length is bounded because a code may be shorter than the prefix. A prefix already seen is
  // not added again, and nothing is recorded while there is no list.
  const std::string prefix(code, strnlen(code, kPrefixSize));
  if (g_SeenPictures == nullptr || IsPictureSeen(prefix.c_str())) return;
  g_SeenPictures->push_back(prefix);
}

// A command without its argument yields an empty code, which composes no layers.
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
  // A plain picture has no code to keep, and a character recorded on the old background is dropped
  // with it.
  SetPageState(kPageBackground, state, nullptr);
  SetPageState(kPageCharacter, 0, nullptr);
}

}  // namespace

void ShowGrpPicture(const char* code) {
  for (const std::string& name : PictureLayerNames(code)) ComposePicture(name, 0, "GRP");
}

void ShowCharacterPicture(const char* code, int kind) {
  const bool chl = kind == kCharacterKindChl;
  const char* const kind_name = chl ? "CHL" : "CHR";
  // A code shorter than its seven characters shows what its whole fields name.
  const size_t length = strnlen(code, kCharacterCodeSize);
  // For A010203 the letter is A and the fields are 01, 02 and 03, giving the layers H010000,
  // A000200 and A000003, drawn in that order so that the face lands over the body. A0102 ends
  // before its face, which then reads as 00 and is skipped.
  const std::string letter = length > 0 ? std::string(1, code[0]) : std::string();
  const std::string scene = Field(code, length, 1);
  const std::string body = Field(code, length, 3);
  const std::string face = Field(code, length, 5);

  if (scene != "00") ComposePicture("H" + scene + "0000", 0, kind_name);
  // Only the body and face layers are moved to this x; the scene layer stays at 0.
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
  // The background record is left as it is, because this picture is added on top of it and a
  // rebuild needs both.
  SetPageState(kPageCharacter, 1, code);
  ShowCharacterPicture(code, static_cast<int>(CommandType::CHL));
  g_Transition |= TRANSITION_COMPOSED;
  return command.NextCommand();
}
