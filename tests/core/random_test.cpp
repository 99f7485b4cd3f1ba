/*
 * Checks the generator against its known first numbers, after reseeding and under concurrent
 * draws. The threads of a process share one state, so a test either sets it first or runs in a new
 * process.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// Needs state 1 on entry and draws up to five numbers, stopping at the first mismatch. The first
// is (214013 + 2531011) >> 16 = 41.
bool FirstAnswersAreTheClassicOnes() {
  for (const int expected : {41, 18467, 6334, 26500, 19169})
    if (Random() != expected) return false;
  return true;
}

TEST(Random, AFreshProcessStartsFromStateOne) {
  // The "threadsafe" style runs the statement in a new process, so nothing here has drawn a number yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(FirstAnswersAreTheClassicOnes() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(Random, ReseedingRepeatsTheSequence) {
  SetRandomState(1);
  EXPECT_TRUE(FirstAnswersAreTheClassicOnes());
  SetRandomState(1);
  EXPECT_TRUE(FirstAnswersAreTheClassicOnes());
}

TEST(Random, ThreadsShareOneStateWithoutLosingSteps) {
  SetRandomState(1);
  constexpr int kThreads = 8, kDraws = 5000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([] {
      for (int i = 0; i < kDraws; ++i) {
        const int n = Random();
        if (n < 0 || n > 32767) std::abort();
      }
    });
  for (std::thread& thread : threads) thread.join();

  // Replays the 40000 draws of the threads, plus the one below, on a local copy. A step lost to a
  // race would leave the shared state behind it.
  uint32_t state = 1;
  for (int i = 0; i < kThreads * kDraws + 1; ++i) state = state * 214013u + 2531011u;
  EXPECT_EQ(Random(), static_cast<int>((state >> 16) & 0x7FFF));
}

}  // namespace
