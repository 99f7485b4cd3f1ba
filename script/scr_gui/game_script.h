#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "script/text_script.h"

// The script object of one game: its commands are GameCommands, and each run builds the presentation (the
// layer groups, the background, the message box), rebuilds the page it starts on from g_PageState, runs the
// interpreter and takes the presentation down again.
class GameScript : public TextScript {
 public:
  static constexpr size_t kDebugJumpLabelSize = 32;

  // A GameCommand from BlockPool32 at the reader's line; it belongs to the script once it is appended.
  ScriptCommand* NewNode() override;
  // Runs from the start (page -1) or after the page break of that number. Answers 0 when the story ended
  // (or was ended), 1 back to the title, g_LoadSlot + 2 to load that slot. A step back starts the page again,
  // with the variables and the pictures and sounds it began with, within the same call.
  int Run(int page) override;
  // 0x5000: closes the message box at once and stops every channel, answering 1. 0x5001: LoadScriptFile (a,
  // the name), the caller then owning the text. Any other code: 0.
  intptr_t Callback(int code, intptr_t a, intptr_t b) override;

  // The scene-replay flags: the scenes the story has reached, in the order reached, each once. They unlock
  // the scene replay and are kept in "save00.dat".
  const std::vector<std::string>& ScenePlayFlags() const { return scene_play_flags_; }
  // 1 when the list holds the name, compared without regard to ASCII case; else 0.
  int IsScenePlayFlagSet(const char* name) const;
  // Appends the name upper-cased unless the list holds it already. A name that "save00.dat" cannot hold
  // (empty, or longer than 31 bytes) is refused with a trace line: a scene the player unlocks stays unlocked.
  void AddScenePlayFlag(const char* name);
  // Empties the list and makes room for 256 names.
  void FreeScenePlayFlags();

  // "save00.dat" in the current folder. Reading appends to the scene-replay flags and to g_SeenPictures
  // (made when there is none) and replaces g_SystemData as far as the file goes; a missing file is written
  // at once. Writing replaces the file only with a whole new one, and only names it can hold.
  void ReadSystemData();
  void WriteSystemData() const;

  // The debug window's jump: the label (cut at 31 bytes on a character boundary) and the request, which the
  // next wait that can jump takes.
  void RequestDebugJump(const char* label);
  const char* DebugJumpLabel() const { return debug_jump_label_; }
  int32_t DebugJumpRequest() const { return debug_jump_request_; }
  void ClearDebugJumpRequest() { debug_jump_request_ = 0; }

 private:
  // The presentation of one run, and its page as g_PageState describes it.
  void SetUpRun();
  void RestorePage();
  // With frame set, the frame that shows the presentation gone.
  void TearDownRun(bool frame);

  std::vector<std::string> scene_play_flags_;
  char debug_jump_label_[kDebugJumpLabelSize] = {};
  int32_t debug_jump_request_ = 0;
};
