#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// A grey image (one byte a pixel, rows top-down) compared byte for byte with a binary PGM file committed under
// tests/. Run a suite with SORVIND_WRITE_REFERENCES=1 to write the file from the image instead, once, when
// the drawing is known to be right.
struct GreyImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

// `relative` is the file's path from the tests/ folder of the source tree.
::testing::AssertionResult MatchesReferenceImage(const std::string& relative, const GreyImage& image);
