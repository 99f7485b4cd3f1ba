#pragma once

#include <cstddef>
#include <cstdint>

// What the current page shows and plays, so that a save file can rebuild it: five records of 32 bytes, in
// this order. Written by the picture and sound commands, stored in save files, replayed at the start of
// every run.
struct PageStateRecord {
  static constexpr size_t kNameSize = 31;
  uint8_t state = 0;
  char name[kNameSize] = {};  // NUL-terminated, at most 30 bytes
};
static_assert(sizeof(PageStateRecord) == 32, "a page-state record is 32 bytes");

constexpr int kPageBackground = 0;  // 0 black, 1 white, 2 GRP picture, 3 CHR picture; the code
constexpr int kPageCharacter = 1;   // 0 none, 1 a CHL picture was added; the code
constexpr int kPageMusic = 2;       // 0 none, 1 playing; the music's name
constexpr int kPageLoopSound1 = 3;  // 0 none, 1 started once, 2 looping; the sound's name
constexpr int kPageLoopSound2 = 4;
constexpr int kPageStateCount = 5;

constexpr uint8_t kBackgroundBlack = 0;
constexpr uint8_t kBackgroundWhite = 1;
constexpr uint8_t kBackgroundGrp = 2;
constexpr uint8_t kBackgroundChr = 3;
constexpr uint8_t kLoopSoundOnce = 1;
constexpr uint8_t kLoopSoundLooping = 2;

extern PageStateRecord g_PageState[kPageStateCount];

// Sets the state and the name (null: empty). A name longer than 30 bytes is cut on a character boundary,
// with a trace line: it names no file the game has, and the record cannot hold it.
void SetPageState(int record, uint8_t state, const char* name);
