#pragma once

// Raises the calling thread above the others of the program: a little (level 1) or most (level 2). The
// system may refuse a process without the right to it; the thread then runs as before.
namespace host {

bool RaiseCurrentThreadPriority(int level);

}  // namespace host
