/*
 * Finds a debugger through the TracerPid line of Linux's process status, where 0 means no tracer,
 * and raises SIGTRAP only if there is one; an unreadable status counts as none.
 */
#include "host/debugger.h"

#include <csignal>
#include <cstdio>
#include <cstring>

namespace host {

bool IsDebuggerAttached() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return false;
  bool attached = false;
  char line[256];
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, "TracerPid:", 10) != 0) continue;
    int pid = 0;
    attached = std::sscanf(line + 10, "%d", &pid) == 1 && pid != 0;
    break;
  }
  std::fclose(status);
  return attached;
}

void BreakIntoDebugger() {
  if (IsDebuggerAttached()) std::raise(SIGTRAP);
}

}  // namespace host
