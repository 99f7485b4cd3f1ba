#include "host/thread_priority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace host {

bool RaiseCurrentThreadPriority(int level) {
  // On Linux a thread's nice value is its own; lower is more urgent.
  const int nice = level >= 2 ? -10 : -5;
  const auto thread = static_cast<id_t>(::syscall(SYS_gettid));
  return ::setpriority(PRIO_PROCESS, thread, nice) == 0;
}

}  // namespace host
