/*
 * Stores the process arguments, selects the desktop, prints one status line and returns 0.
 */
#include "core/diagnostics.h"
#include "host/command_line.h"
#include "host/gtk/desktop.h"

int main(int argc, char** argv) {
  host::SetProgramArguments(argc, argv);
  host::UseDesktop();  // headless without a display
  DebugPrintf("sorvind: the game itself is not built yet; the core services are.\n");
  return 0;
}
