/*
 * Builds the images and fixed-pitch fonts that text tests draw with, each call returning a new
 * one: the image held by an ImageRef, the font by a unique_ptr.
 */
#pragma once

// Images and fonts for the text-drawing suites.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "graphics/image.h"
#include "graphics/image_ref.h"
#include "host/font.h"

inline ImageRef MakeImage(int bits, int width, int height) {
  ImageRef image(CreateImage(bits));
  EXPECT_EQ(image->Create(width, height), 1);
  return image;
}

inline std::unique_ptr<host::Font> MakeHostFont(const char* face, int height) {
  host::LogFont fields;
  fields.height = height;
  fields.pitchAndFamily = host::kFixedPitch;
  // The last byte is left unwritten; longer names are cut.
  std::strncpy(fields.faceName, face, sizeof fields.faceName - 1);
  return host::Font::Create(fields);
}
