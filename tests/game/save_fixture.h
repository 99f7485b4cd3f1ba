#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "graphics/image_ref.h"
#include "host/local_time.h"
#include "tests/support/current_dir.h"
#include "tests/support/temp_dir.h"

// A fresh current folder with its "save" folder, the running state of a game as before its first page, a
// fixed wall clock, and on request the background sprite of a run showing a picture.
class SaveFixture : public ::testing::Test {
 protected:
  static constexpr host::SystemTime kSavedAt{2024, 3, 5, 8, 21, 7, 9, 250};

  SaveFixture();
  ~SaveFixture() override;

  // The sprite shows an 800 × 600 32-bit picture: the top half one colour, the bottom half another
  // (0xRRGGBB, opaque).
  void ShowBackground(uint32_t top, uint32_t bottom);

  std::string SlotBytes(int slot) const;
  void WriteSlot(int slot, const std::string& bytes) const;

  TempDir dir_;
  CurrentDir cwd_;
  host::FixedLocalTime clock_{kSavedAt};
  ImageRef background_;
};

// Little-endian words, as the files hold them.
std::string Le16(uint16_t value);
std::string Le32(uint32_t value);
