/*
 * Holds the page's records and fills them one at a time, state and name together.
 */
#include "script/scr_gui/page_state.h"

#include <cstring>

#include "core/diagnostics.h"
#include "core/sjis.h"

PageStateRecord g_PageState[kPageStateCount];

void SetPageState(int record, uint8_t state, const char* name) {
  PageStateRecord& target = g_PageState[record];
  target.state = state;
  if (name == nullptr) name = "";
  SjisCopy(target.name, sizeof target.name, name);
  // A name of 30 bytes still fits beside the terminator; 31 or more are reported.
  if (std::strlen(name) >= sizeof target.name) DebugPrintf("page state: name '%s' cut to '%s'\n", name, target.name);
}
