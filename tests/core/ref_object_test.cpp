/*
 * Checks that a counted object is deleted when its last reference goes, on one thread and with
 * several adding and releasing at once. The probe's destructor raises a counter of the test, so a
 * missing or second deletion would show.
 */
#include "core/ref_object.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

class Probe : public RefInterface {};

class CountedProbe : public Counted<Probe> {
 public:
  explicit CountedProbe(int* deletions) : deletions_(deletions) {}
  ~CountedProbe() override { ++*deletions_; }

 private:
  int* deletions_;
};

TEST(RefObject, CountsFromOneAndDeletesAtZero) {
  int deletions = 0;
  auto* object = new CountedProbe(&deletions);
  EXPECT_EQ(object->QueryInterface(123, -7), 1);
  EXPECT_EQ(object->AddRef(), 2);
  EXPECT_EQ(object->Release(), 1);
  EXPECT_EQ(deletions, 0);
  EXPECT_EQ(object->Release(), 0);
  EXPECT_EQ(deletions, 1);
}

TEST(RefObject, SharedAcrossThreadsIsDeletedOnce) {
  int deletions = 0;
  auto* object = new CountedProbe(&deletions);
  constexpr int kThreads = 4;
  constexpr int kTurns = 10000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // Taken before the thread starts, so each thread owns a reference for its whole run; the
    // creator's own keeps the object alive until the last Release below.
    object->AddRef();
    threads.emplace_back([object] {
      for (int i = 0; i < kTurns; ++i) {
        object->AddRef();
        object->Release();
      }
      object->Release();
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(deletions, 0);
  EXPECT_EQ(object->Release(), 0);
  EXPECT_EQ(deletions, 1);
}

}  // namespace
