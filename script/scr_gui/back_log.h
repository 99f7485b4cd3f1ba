#pragma once

#include <cstddef>
#include <list>
#include <string>

// One message text of the running game with the voice spoken with it.
struct BackLogEntry {
  std::string text;   // Shift-JIS as shown, line feeds included
  std::string voice;  // upper-cased; empty when there was none
};

// The game's last message texts, oldest first: emptied when a game starts and ends, appended by text lines,
// replaced by a load.
extern std::list<BackLogEntry> g_BackLog;

// What the text lines keep.
constexpr size_t kBackLogLimit = 60;

// Appends the entry; the oldest ones go while more than kBackLogLimit remain.
void AppendBackLog(std::string text, std::string voice);
void ClearBackLog();
