/*
 * Checks which sizes a host bitmap accepts, how its rows lie in memory, and how a memory DC
 * selects and gives back a bitmap. Refused sizes yield a null pointer, and a view hides the
 * direction of the rows from its users.
 */
#include "host/bitmap.h"

#include <gtest/gtest.h>

#include "host/device_context.h"

namespace {

TEST(Bitmap, RefusesWhatNoSectionCouldHold) {
  const uint32_t two[2] = {0, 0xFFFFFF};
  struct Case {
    const char* what;
    int width, height, bits;
    const uint32_t* colours;
    int count;
  } cases[] = {
      {"width 0", 0, 1, 32, nullptr, 0},
      {"negative width", -1, 1, 32, nullptr, 0},
      {"height 0", 1, 0, 32, nullptr, 0},
      {"2 bits a pixel", 4, 4, 2, nullptr, 0},
      {"colours at 16 bits", 4, 4, 16, two, 2},
      {"more colours than 1 bit indexes", 4, 4, 1, two, 3},
      {"past the largest block", 16384, 16385, 32, nullptr, 0},
      {"the widest rows times the most rows", 0x7FFFFFFF, -0x7FFFFFFF, 32, nullptr, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(host::Bitmap::Create(c.width, c.height, c.bits, c.colours, c.count), nullptr) << c.what;
  // 16384 × 16384 pixels of 4 bytes are 2^30 bytes; the case with one more row is refused.
  EXPECT_NE(host::Bitmap::Create(16384, -16384, 32), nullptr) << "exactly the largest block";
}

TEST(Bitmap, RowsArePaddedAndTheViewCountsFromTheTop) {
  // Rows are padded to whole 4 bytes: 33 pixels of 1 bit need 5 bytes and take 8; one pixel of 24
  // bits needs 3 and takes 4.
  struct Case {
    int width, bits;
    size_t stride;
  } cases[] = {{33, 1, 8}, {9, 4, 8}, {5, 8, 8}, {3, 16, 8}, {1, 24, 4}, {3, 32, 12}};
  for (const Case& c : cases) {
    for (int height : {3, -3}) {
      const auto bitmap = host::Bitmap::Create(c.width, height, c.bits);
      ASSERT_NE(bitmap, nullptr);
      EXPECT_EQ(bitmap->Stride(), c.stride) << c.width << "x" << c.bits;
      EXPECT_EQ(bitmap->Size(), 3 * c.stride);
      const host::PixelView view = bitmap->View();
      EXPECT_EQ(view.height, 3);
      // A positive height stores the bottom row first, so the view's row 0 starts two strides in;
      // a negative height stores the top row first.
      EXPECT_EQ(view.Row(0), bitmap->Bits() + (height > 0 ? 2 * c.stride : 0));
      EXPECT_EQ(view.Row(2), bitmap->Bits() + (height > 0 ? 0 : 2 * c.stride));
    }
  }
}

TEST(DeviceContext, SelectingNothingFails) {
  auto dc = host::DeviceContext::CreateMemory();
  auto bitmap = host::Bitmap::Create(2, 2, 8);
  // Any non-null value would do: it shows that a failed selection leaves the output untouched.
  host::Bitmap* previous = bitmap.get();
  EXPECT_FALSE(dc->SelectBitmap(nullptr, &previous));
  EXPECT_EQ(previous, bitmap.get());
  ASSERT_TRUE(dc->SelectBitmap(bitmap.get(), &previous));
  EXPECT_EQ(previous, nullptr);
  EXPECT_EQ(dc->SelectedBitmap(), bitmap.get());
  dc->RestoreBitmap(previous);
  EXPECT_EQ(dc->SelectedBitmap(), nullptr);
}

}  // namespace
