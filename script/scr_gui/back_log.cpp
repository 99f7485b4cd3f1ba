/*
 * Holds the message history in one global list; an append trims the front until 60 entries remain.
 */
#include "script/scr_gui/back_log.h"

#include <utility>

std::list<BackLogEntry> g_BackLog;

void AppendBackLog(std::string text, std::string voice) {
  g_BackLog.push_back(BackLogEntry{std::move(text), std::move(voice)});
  while (g_BackLog.size() > kBackLogLimit) g_BackLog.pop_front();
}

void ClearBackLog() { g_BackLog.clear(); }
