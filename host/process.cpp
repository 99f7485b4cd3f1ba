/*
 * Without a hook, flushes the stdio output streams and then leaves through std::_Exit, which runs
 * no destructors or atexit handlers.
 */
#include "host/process.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace host {
namespace {

std::atomic<ExitHook> exit_hook{nullptr};

}  // namespace

void ExitProcess(int code) {
  if (ExitHook hook = exit_hook.load()) {
    hook(code);
    std::fprintf(stderr, "ExitProcess: the exit hook returned\n");
    // The function is [[noreturn]], so a hook that returns must still not get back to the caller.
    std::abort();
  }
  std::fflush(nullptr);
  std::_Exit(code);
}

void SetExitHook(ExitHook hook) { exit_hook.store(hook); }

}  // namespace host
