/*
 * Swaps the first count bytes of two buffers and checks that the rest stays put, with counts on
 * and between multiples of four, from zero to the full 13.
 */
#include "core/swap_memory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SwapMemory, SwapsWholeUnitsThenTheRest) {
  for (const size_t count : {0u, 1u, 3u, 4u, 7u, 8u, 13u}) {
    std::string a = "abcdefghijklm", b = "ABCDEFGHIJKLM";
    SwapMemory(a.data(), b.data(), count);
    EXPECT_EQ(a, std::string("ABCDEFGHIJKLM").substr(0, count) + std::string("abcdefghijklm").substr(count));
    EXPECT_EQ(b, std::string("abcdefghijklm").substr(0, count) + std::string("ABCDEFGHIJKLM").substr(count));
  }
}

}  // namespace
