#pragma once

// Images for the tests of the image operations, and a fixture that runs a test with the plain and then
// the MMX routines.

#include <gtest/gtest.h>

#include <functional>

#include "graphics/image_ref.h"
#include "graphics/init_graphics.h"
#include "graphics/mmx_switch.h"
#include "tests/graphics/image_pixels.h"

// A new bits-bit image of w × h whose pixel (x, y) is value(x, y).
inline ImageRef MakeImage(int bits, int w, int h, const std::function<uint32_t(int, int)>& value) {
  ImageRef image(CreateImage(bits));
  EXPECT_EQ(image->Create(w, h), 1);
  Paint(*image, value);
  return image;
}

// Parameter: whether the MMX routines are on.
class PlainAndMmxTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    InitGraphics();
    SetUseMmx(GetParam());
  }
  void TearDown() override { SetUseMmx(HasMmx); }
};

inline std::string PlainOrMmx(const ::testing::TestParamInfo<bool>& info) { return info.param ? "Mmx" : "Plain"; }
