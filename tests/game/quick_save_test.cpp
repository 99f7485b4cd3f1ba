/*
 * Checks quick saves by the files they leave: a page number is stamped into each save and read
 * back to tell which save reached which slot. A new save enters at slot 91 after the older ones
 * move up by one, and the one in 99 falls out. FindQuickSaveSlot answers the slot number less one,
 * or -1 when there is none.
 */
#include "script/scr_gui/quick_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "script/scr_gui/save_file.h"
#include "script/script_globals.h"
#include "tests/game/save_fixture.h"

namespace {

class QuickSaves : public SaveFixture {
 protected:
  // Slot number → the page of the game that wrote it, for every quick-save slot present.
  std::map<int, int32_t> Slots() const {
    std::map<int, int32_t> pages;
    for (int slot = kFirstQuickSaveSlot; slot <= kLastQuickSaveSlot; ++slot) {
      // A directory with a slot's name is not counted, which the blocked rotation below relies on.
      if (!std::filesystem::is_regular_file(dir_.File(SaveSlotPath(slot)))) continue;
      const std::string bytes = SlotBytes(slot);
      // The low 16 bits of the page, little-endian; the casts keep a byte of 0x80 or more from
      // sign-extending. The file must hold at least 58 bytes.
      pages[slot] = static_cast<int32_t>(static_cast<uint8_t>(bytes[56]) | static_cast<uint8_t>(bytes[57]) << 8);
    }
    return pages;
  }

  int SaveOnPage(int32_t page) {
    g_CurrentPage = page;
    return QuickSave();
  }

  bool QuickFileLeft() const { return std::filesystem::exists(dir_.File("save/quick.dat")); }
};

TEST_F(QuickSaves, NineFillSlots91To99AndTheTenthDropsTheOldest) {
  for (int32_t page = 1; page <= 9; ++page) ASSERT_EQ(SaveOnPage(page), 1);
  EXPECT_EQ(Slots(), (std::map<int, int32_t>{{91, 9}, {92, 8}, {93, 7}, {94, 6}, {95, 5}, {96, 4}, {97, 3},
                                             {98, 2}, {99, 1}}));
  ASSERT_EQ(SaveOnPage(10), 1);
  EXPECT_EQ(Slots(), (std::map<int, int32_t>{{91, 10}, {92, 9}, {93, 8}, {94, 7}, {95, 6}, {96, 5}, {97, 4},
                                             {98, 3}, {99, 2}}));
  EXPECT_FALSE(QuickFileLeft());
  EXPECT_EQ(FindQuickSaveSlot(), 90);

  // Page 8 sits in slot 93; after the next save the gap is at 94 and page 2 has dropped out of 99.
  ASSERT_EQ(DeleteSaveSlot(93), 0);
  ASSERT_EQ(SaveOnPage(11), 1);
  EXPECT_EQ(Slots(), (std::map<int, int32_t>{{91, 11}, {92, 10}, {93, 9}, {95, 7}, {96, 6}, {97, 5}, {98, 4},
                                             {99, 3}}))
      << "the gap moves up with the others";
}

TEST_F(QuickSaves, TheQuickLoadFindsTheFirstOf91To99) {
  EXPECT_EQ(FindQuickSaveSlot(), -1);
  WriteSlot(90, "x");
  EXPECT_EQ(FindQuickSaveSlot(), -1) << "slot 90 is no quick save";
  WriteSlot(97, "x");
  EXPECT_EQ(FindQuickSaveSlot(), 96);
  // The lowest occupied slot wins, so a file in 99 changes nothing.
  WriteSlot(99, "x");
  EXPECT_EQ(FindQuickSaveSlot(), 96);
}

TEST_F(QuickSaves, AQuickSaveThatCannotBeWrittenOrRotatedInSaysSo) {
  ASSERT_EQ(SaveOnPage(1), 1);
  ASSERT_EQ(SaveOnPage(2), 1);

  // Slot 92 cannot move on: the rotation stops there, no slot is overwritten by the one below it, and the
  // new save stays out.
  std::filesystem::create_directory(dir_.File("save/save93.dat"));
  EXPECT_EQ(SaveOnPage(3), 0);
  EXPECT_EQ(Slots(), (std::map<int, int32_t>{{91, 2}, {92, 1}}));
  // The new save goes to quick.dat first and stays there when the rotation stops.
  EXPECT_TRUE(QuickFileLeft());
  std::filesystem::remove(dir_.File("save/save93.dat"));

  std::filesystem::remove_all(dir_.File("save"));
  EXPECT_EQ(SaveOnPage(4), 0) << "no save folder";
}

}  // namespace
