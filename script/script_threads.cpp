/*
 * Passes one turn between the main thread and the script threads. The main thread sets running,
 * gives the Baton and pumps until running drops or the thread has ended; the script thread works
 * until it yields or its body returns. A stop or abort waits in command until CheckCommand, called
 * around each yield, turns it into an exception.
 */
#include "script/script_threads.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "script/script_exception.h"

int32_t g_CurrentScriptThread = 0;

namespace {

constexpr int32_t kCommandNone = 0, kCommandStop = 2, kCommandAbort = 3;

// A turn handed to a thread before it waits for it is kept until it does.
class Baton {
 public:
  void Give() {
    std::lock_guard<std::mutex> hold(lock_);
    ++turns_;
    changed_.notify_one();
  }
  void Take() {
    std::unique_lock<std::mutex> hold(lock_);
    // The count remembers an early Give: a new thread that gets here late finds turns_ at 1 and
    // goes on at once.
    changed_.wait(hold, [this] { return turns_ > 0; });
    --turns_;
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  int turns_ = 0;
};

// Unwinds a script thread that was told to stop.
struct StopThread {};

struct ScriptThread {
  std::thread handle;
  std::atomic<int32_t> command{kCommandNone};
  std::atomic<int32_t> running{0};
  Baton turn;
  std::mutex end_lock;
  std::condition_variable end_changed;
  // Set only when the body is over, unlike running, which also drops at each yield; a join after
  // it does not wait for script work.
  bool ended = false;

  bool WaitEnded(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> hold(end_lock);
    return end_changed.wait_for(hold, timeout, [this] { return ended; });
  }

  void MarkEnded() {
    std::lock_guard<std::mutex> hold(end_lock);
    ended = true;
    end_changed.notify_all();
  }

  // Ends the thread when told to stop; throws the abort.
  void CheckCommand() {
    const int32_t now = command;
    if (now == kCommandStop) {
      // Cleared before the throw, so that one command acts once.
      command = kCommandNone;
      throw StopThread{};
    }
    if (now == kCommandAbort) {
      command = kCommandNone;
      throw ScriptException{SCRIPTEXC_ABORT};
    }
  }
};

class ThreadTable {
 public:
  // Destroying a std::thread that is still joinable ends the program, so the threads are joined
  // first.
  ~ThreadTable() { Clear(); }

  std::unique_ptr<ScriptThread>& operator[](int32_t index) { return entries_[index]; }

  void Clear() {
    for (int32_t i = 0; i < kScriptThreadCount; ++i) {
      std::unique_ptr<ScriptThread>& entry = entries_[i];
      if (entry == nullptr) continue;
      // A thread that has not begun its body also takes this turn, finds the stop and leaves. A
      // body must let StopThread pass: if it swallowed it and yielded again, the join below would
      // wait forever.
      entry->command = kCommandStop;
      g_CurrentScriptThread = i + 1;
      entry->running = 1;
      entry->turn.Give();
      entry->handle.join();
      entry.reset();
    }
    g_CurrentScriptThread = 0;
  }

 private:
  std::unique_ptr<ScriptThread> entries_[kScriptThreadCount];
};

ThreadTable threads;
void (*message_pump)() = nullptr;

void RunScriptThread(ScriptThread* self, const std::function<void()>& body) {
  self->turn.Take();
  try {
    self->CheckCommand();
    body();
  } catch (const StopThread&) {
  } catch (...) {
    // Nothing is there to take an error of a script thread; it ends the thread.
  }
  self->running = 0;
  self->MarkEnded();
}

// Ends the entry when its thread has ended; answers whether it had.
bool ReapIfEnded(std::unique_ptr<ScriptThread>& entry) {
  // The short wait is also the pause between two calls of the pump, and costs a live thread's
  // entry about a millisecond.
  if (!entry->WaitEnded(std::chrono::milliseconds(1))) return false;
  entry->handle.join();
  entry.reset();
  return true;
}

}  // namespace

void ClearScriptThreads() { threads.Clear(); }

int YieldScriptThreads() {
  if (g_CurrentScriptThread != 0) {
    ScriptThread& self = *threads[g_CurrentScriptThread - 1];
    self.CheckCommand();
    // From here the main thread may go on and change g_CurrentScriptThread, so self is looked up
    // before.
    self.running = 0;
    self.turn.Take();
    // A command may have been set during the wait.
    self.CheckCommand();
    return 0;
  }
  for (int32_t i = 0; i < kScriptThreadCount; ++i) {
    std::unique_ptr<ScriptThread>& entry = threads[i];
    if (entry == nullptr || ReapIfEnded(entry)) continue;
    g_CurrentScriptThread = i + 1;
    // This must come before Give: set afterwards, it could overwrite the 0 of a thread that has
    // already yielded, and the loop below would not see the turn come back.
    entry->running = 1;
    entry->turn.Give();
    for (;;) {
      if (message_pump != nullptr) message_pump();
      if (entry->running == 0) break;
      if (ReapIfEnded(entry)) break;
    }
  }
  g_CurrentScriptThread = 0;
  return 1;
}

void SetScriptThreadPump(void (*pump)()) { message_pump = pump; }

int32_t AddScriptThread(std::function<void()> body) {
  for (int32_t i = 0; i < kScriptThreadCount; ++i) {
    std::unique_ptr<ScriptThread>& entry = threads[i];
    if (entry != nullptr) continue;
    entry = std::make_unique<ScriptThread>();
    entry->handle = std::thread(RunScriptThread, entry.get(), std::move(body));
    return i;
  }
  return -1;
}
