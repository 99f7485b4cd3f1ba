/*
 * Holds the shared settings bits and turns a waiting font change into an exception.
 */
#include "script/scr_gui/run_state.h"

#include "script/script_exception.h"

int32_t g_RunState = 0;

void CheckAbort(intptr_t /*word*/) {
  if ((g_RunState & RUNSTATE_FONT) != 0) throw ScriptException{SCRIPTEXC_ABORT};
}
