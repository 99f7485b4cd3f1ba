#pragma once

// Ending the program at once, with an exit code and no clean-up of the program's own.
namespace host {

[[noreturn]] void ExitProcess(int code);

// Test seam: while a hook is set, ExitProcess calls it instead of ending; the hook must not return (it
// throws). Null removes it.
using ExitHook = void (*)(int code);
void SetExitHook(ExitHook hook);

}  // namespace host
