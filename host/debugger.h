#pragma once

namespace host {

// Whether a debugger traces this process.
bool IsDebuggerAttached();

// Stops in the debugger when one is attached; without one, does nothing (a bare breakpoint would kill us).
void BreakIntoDebugger();

}  // namespace host
