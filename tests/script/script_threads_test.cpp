/*
 * Exercises a table of script threads that take turns with the main thread, so that only one of
 * them runs at a time. On the main thread YieldScriptThreads lets the script threads run up to
 * their next yield and answers 1; on a script thread it passes the turn on and answers 0.
 * g_CurrentScriptThread tells whose turn it is: 0 for the main thread, otherwise the table index
 * plus one.
 */
#include "script/script_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// A log that several threads write; it also checks that no two of them are inside a step at once.
class StepLog {
 public:
  void Step(const std::string& entry) {
    // A count other than zero means that another thread is still inside. The mutex below covers
    // only the vector, since holding it for the whole step would hide an overlap.
    if (inside_.fetch_add(1) != 0) overlaps_ = true;
    // The pause gives a thread running at the same time a chance to be noticed.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    {
      std::lock_guard<std::mutex> hold(lock_);
      entries_.push_back(entry);
    }
    inside_.fetch_sub(1);
  }
  std::vector<std::string> Entries() {
    std::lock_guard<std::mutex> hold(lock_);
    return entries_;
  }
  bool Overlapped() const { return overlaps_; }

 private:
  std::mutex lock_;
  std::vector<std::string> entries_;
  std::atomic<int> inside_{0};
  std::atomic<bool> overlaps_{false};
};

std::atomic<int> pumped{0};
void CountPump() { ++pumped; }

class ScriptThreads : public testing::Test {
 protected:
  void SetUp() override { SetScriptThreadPump(CountPump); }
  void TearDown() override {
    ClearScriptThreads();
    SetScriptThreadPump(nullptr);
  }
};

TEST_F(ScriptThreads, AnEmptyTableRunsEveryFrame) {
  ClearScriptThreads();
  EXPECT_EQ(YieldScriptThreads(), 1);
  EXPECT_EQ(g_CurrentScriptThread, 0);
}

TEST_F(ScriptThreads, TheTurnGoesRoundOneThreadAtATime) {
  StepLog log;
  // Needs no lock: only the thread with the turn writes it, and it is read after both bodies have
  // ended.
  std::vector<int32_t> seen;  // g_CurrentScriptThread as each thread saw it
  const auto body = [&](const std::string& name) {
    return [&log, &seen, name] {
      for (int round = 1; round <= 3; ++round) {
        seen.push_back(g_CurrentScriptThread);
        log.Step(name + std::to_string(round));
        EXPECT_EQ(YieldScriptThreads(), 0);
      }
    };
  };
  // The answer is the index in the table. A body does not start here but in a later yield of the
  // main thread.
  ASSERT_EQ(AddScriptThread(body("a")), 0);
  ASSERT_EQ(AddScriptThread(body("b")), 1);
  pumped = 0;
  // Three rounds fill three frames. In the fourth both bodies return from their last yield and
  // end, so frame4 is logged alone.
  for (int frame = 1; frame <= 4; ++frame) {
    EXPECT_EQ(YieldScriptThreads(), 1);
    EXPECT_EQ(g_CurrentScriptThread, 0);
    log.Step("frame" + std::to_string(frame));
  }
  EXPECT_EQ(log.Entries(), (std::vector<std::string>{"a1", "b1", "frame1", "a2", "b2", "frame2", "a3", "b3",
                                                     "frame3", "frame4"}));
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 1, 2, 1, 2}));
  EXPECT_FALSE(log.Overlapped());
  EXPECT_GT(pumped.load(), 0);  // the main thread pumps while a thread has the turn
  YieldScriptThreads();                  // both ended during frame 4: this call clears them
  ASSERT_EQ(AddScriptThread([] {}), 0);
}

TEST_F(ScriptThreads, AnEndedThreadIsClearedWithoutAnotherTurn) {
  std::atomic<int> turns{0};
  ASSERT_EQ(AddScriptThread([&] { ++turns; }), 0);
  YieldScriptThreads();  // the thread runs and ends
  EXPECT_EQ(turns.load(), 1);
  YieldScriptThreads();  // finds it ended
  EXPECT_EQ(turns.load(), 1);
  EXPECT_EQ(AddScriptThread([] {}), 0);
}

TEST_F(ScriptThreads, ClearingStopsEveryThreadWhereverItWaits) {
  std::atomic<int> unwound{0}, after_yield{0}, started{0};
  struct Guard {
    std::atomic<int>* count;
    ~Guard() { ++*count; }
  };
  const auto waits = [&] {
    ++started;
    Guard guard{&unwound};
    // Clearing ends the body inside this call by unwinding its stack, so the guard is destroyed
    // and the next line is not reached.
    YieldScriptThreads();
    ++after_yield;
  };
  AddScriptThread(waits);
  AddScriptThread(waits);
  YieldScriptThreads();                 // both wait in their yield
  AddScriptThread([&] { ++started; });  // one that never had a turn
  ClearScriptThreads();
  // The third body is not among them: a thread cleared before its first turn ends without running
  // it.
  EXPECT_EQ(started.load(), 2);
  EXPECT_EQ(unwound.load(), 2);
  EXPECT_EQ(after_yield.load(), 0);
  EXPECT_EQ(g_CurrentScriptThread, 0);
  EXPECT_EQ(YieldScriptThreads(), 1);
}

TEST_F(ScriptThreads, TheTableHoldsSixteen) {
  for (int32_t i = 0; i < kScriptThreadCount; ++i) ASSERT_EQ(AddScriptThread([] {}), i);
  EXPECT_EQ(AddScriptThread([] {}), -1);
}

}  // namespace
