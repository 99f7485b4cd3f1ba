/*
 * Tests a pool that hands out fixed-size elements from larger blocks and keeps an 8-byte header in
 * front of each element. Elements are taken with Alloc or New and returned with Free, and the
 * counts are then read back through UsageOf, so a lost or doubly freed element shows up as a wrong
 * in_use. The byte counts include the headers, which makes them multiples of the rounded element
 * size plus 8. The last tests share one pool between threads and go through the typed helpers
 * PoolNew and PoolDelete.
 */
#include "core/block_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

struct Usage {
  size_t in_use = 0, free = 0, total = 0, blocks = 0;
};

Usage UsageOf(const BlockPool& pool) {
  Usage usage;
  pool.GetUsage(&usage.in_use, &usage.free, &usage.total, &usage.blocks);
  return usage;
}

TEST(BlockPool, AFreshPoolHasOneFreeBlockWithHeadersCounted) {
  struct Case {
    size_t element_size, per_block, bytes;
  };
  // A one-byte element still takes 4 bytes plus its header, so the smallest pool here is 1 x (4 +
  // 8) = 12 bytes.
  const Case cases[] = {
      {12, 4096, 81920},  // 4096 x (12 + 8)
      {13, 10, 240},      // the element size rounds up to 16
      {1, 1, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element_size);
    const BlockPool pool(c.element_size, c.per_block);
    const Usage usage = UsageOf(pool);
    EXPECT_EQ(usage.in_use, 0u);
    EXPECT_EQ(usage.free, c.bytes);
    EXPECT_EQ(usage.total, c.bytes);
    EXPECT_EQ(usage.blocks, 1u);
  }
  size_t blocks = 0;
  BlockPool(12, 4096).GetUsage(nullptr, nullptr, nullptr, &blocks);  // every out-pointer is optional
  EXPECT_EQ(blocks, 1u);
}

TEST(BlockPool, GrowsByABlockAndShrinksToOneWhenEmptied) {
  BlockPool pool(12, 4096);
  std::vector<void*> elements;
  // The first 4096 elements fill one block and the 4097th forces a second. Two blocks hold 8192
  // elements, which leaves 4095 free.
  for (int i = 0; i < 4097; ++i) elements.push_back(pool.Alloc(12));
  const auto* base = static_cast<const uint8_t*>(elements[0]) - 8;
  EXPECT_EQ(std::count(elements.begin(), elements.end(), nullptr), 0);
  EXPECT_EQ(static_cast<const uint8_t*>(elements[1]) - base, 28);  // the next header follows the element
  Usage usage = UsageOf(pool);
  EXPECT_EQ(usage.blocks, 2u);
  EXPECT_EQ(usage.in_use, 4097u * 20);
  EXPECT_EQ(usage.free, 4095u * 20);

  // Freeing in shuffled order means that the address order checked at the end cannot simply follow
  // from the order of the Free calls.
  std::shuffle(elements.begin(), elements.end(), std::mt19937(7));
  for (size_t i = 0; i + 1 < elements.size(); ++i) pool.Free(elements[i]);
  EXPECT_EQ(UsageOf(pool).blocks, 2u);  // shrinks only when nothing is in use
  pool.Free(elements.back());

  usage = UsageOf(pool);
  EXPECT_EQ(usage.blocks, 1u);
  EXPECT_EQ(usage.in_use, 0u);
  EXPECT_EQ(usage.free, 81920u);
  // The chain of the remaining block is in address order again.
  EXPECT_EQ(pool.Alloc(1), base + 8);
  EXPECT_EQ(pool.Alloc(1), base + 28);
}

TEST(BlockPool, TooLargeRequestsGoToTheHeapAndComeBackThroughFree) {
  BlockPool pool(24, 4096);
  EXPECT_EQ(pool.Alloc(25), nullptr);
  // Alloc answers null above the element size, while New falls back to the heap, so Free has to
  // tell the two kinds of pointer apart.
  void* large = pool.New(25);
  ASSERT_NE(large, nullptr);
  EXPECT_FALSE(pool.Owns(large));
  static_cast<uint8_t*>(large)[24] = 1;  // all 25 bytes are usable
  EXPECT_EQ(UsageOf(pool).in_use, 0u);
  pool.Free(large);  // the leak checker and the allocator see it reach the heap
  void* element = pool.New(24);
  EXPECT_TRUE(pool.Owns(element));
  pool.Free(element);
}

TEST(BlockPool, FreeIgnoresNullRepeatsAndPointersInsideAnElement) {
  BlockPool pool(16, 8);
  void* a = pool.Alloc(16);
  auto* b = static_cast<uint8_t*>(pool.Alloc(16));
  std::fill(b, b + 16, 0xFF);  // what lies past a false header start looks in use
  pool.Free(nullptr);
  // Taken as elements, b + 4 and b - 4 would have headers at b - 4 and b - 12. Neither is a real
  // header start, so both calls must leave the counts alone.
  pool.Free(b + 4);  // inside the element
  pool.Free(b - 4);  // inside its header
  EXPECT_EQ(UsageOf(pool).in_use, 2u * 24);
  pool.Free(a);
  pool.Free(a);
  EXPECT_EQ(UsageOf(pool).in_use, 1u * 24);
  EXPECT_EQ(pool.Alloc(16), a);  // last freed, first served
  // If the second Free(a) had linked the element in twice, this call would hand out a again.
  EXPECT_NE(pool.Alloc(16), a);
  pool.Free(b);
}

TEST(BlockPool, ThreadsShareAPoolWithoutLosingElements) {
  BlockPool pool(16, 64);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&pool, t] {
      std::vector<uint8_t*> held;
      for (int round = 0; round < 2000; ++round) {
        auto* element = static_cast<uint8_t*>(pool.Alloc(16));
        element[0] = static_cast<uint8_t>(t);
        held.push_back(element);
        // A thread holds up to 51 elements, so four threads can need 204 at once, more than the 64
        // of one block. That makes growing part of what the threads compete over.
        if (held.size() > 50) {
          for (uint8_t* e : held) {
            if (e[0] != t) std::abort();  // handed to two threads at once
            pool.Free(e);
          }
          held.clear();
        }
        size_t in_use = 0;
        pool.GetUsage(&in_use, nullptr, nullptr, nullptr);
      }
      // 2000 rounds make 39 full batches of 51 and leave 11 elements, which must go back before
      // in_use can reach 0.
      for (uint8_t* e : held) pool.Free(e);
    });
  for (std::thread& thread : threads) thread.join();
  const Usage usage = UsageOf(pool);
  EXPECT_EQ(usage.in_use, 0u);
  EXPECT_EQ(usage.blocks, 1u);
}

TEST(BlockPool, PoolNewGivesTheElementBackWhenTheConstructorThrows) {
  struct Throws {
    Throws() { throw std::runtime_error("no"); }
  };
  struct Pair {
    int a = 1, b = 2;
  };
  BlockPool pool(8, 4);
  // The exception has to reach the caller, with the element already returned to the pool.
  EXPECT_THROW(PoolNew<Throws>(pool), std::runtime_error);
  EXPECT_EQ(UsageOf(pool).in_use, 0u);
  Pair* pair = PoolNew<Pair>(pool);
  EXPECT_TRUE(pool.Owns(pair));
  EXPECT_EQ(pair->b, 2);
  PoolDelete(pool, pair);
  EXPECT_EQ(UsageOf(pool).in_use, 0u);
}

}  // namespace
