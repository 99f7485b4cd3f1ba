#include "core/diagnostics.h"

int main() {
  DebugPrintf("sorvind: the game itself is not built yet; the core services are.\n");
  return 0;
}
