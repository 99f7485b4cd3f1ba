#pragma once

#include <string>
#include <vector>

#include "script/text_script.h"

// The script object of one game.
class GameScript : public TextScript {
 public:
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

 private:
  std::vector<std::string> scene_play_flags_;
};
