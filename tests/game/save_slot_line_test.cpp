/*
 * Checks the text of the save list through a dialog that opens and closes by itself. Lines puts
 * the parameters behind shown and opens the dialog; on the init message FillAndRead formats the
 * list, copies its strings into lines and ends the dialog, so the copy is complete by the time
 * Lines returns it.
 */
#include "script/scr_gui/save_slot_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/dialog_user.h"
#include "host/module.h"
#include "script/scr_gui/save_file.h"
#include "script/scr_gui/save_load_params.h"
#include "tests/game/save_fixture.h"

namespace {

constexpr int kList = 1021;

const host::Module& Resources() {
  static const host::Module module(u8R"(
dialog 110 "ロード" 300 200 {
  list 1021 "" 0 0 300 160
  button 1 "OK" 200 170 40 20 default
}
)");
  return module;
}

const SaveLoadParams* shown = nullptr;
std::vector<std::string> lines;

intptr_t FillAndRead(host::DialogHandle dialog, uint32_t message, uintptr_t, intptr_t) {
  if (message != host::msg::kInitDialog) return 0;
  FormatSaveSlotLine(dialog, kList, *shown);
  lines.clear();
  for (int i = 0; i < host::GetDialogItemCount(dialog, kList); ++i)
    lines.push_back(host::GetDialogItemString(dialog, kList, i));
  host::EndDialog(dialog, 1);
  return 1;
}

// shown points at a local of this function, so it holds just while DialogBoxParam runs and is
// cleared right after.
std::vector<std::string> Lines(int count, int last_used) {
  SaveLoadParams params;
  params.mode = 1;
  params.slot_count = count;
  params.last_used = last_used;
  shown = &params;
  host::DialogBoxParam(&Resources(), 110, nullptr, &FillAndRead, 0);
  shown = nullptr;
  return lines;
}

using SaveSlotLines = SaveFixture;

TEST_F(SaveSlotLines, ShowTheTimeAndCommentOfEachFileInColumnsAndMarkTheLastUsedSlot) {
  ASSERT_EQ(SaveToSlot(1, "三十バイトちょうどのコメント!!"), 1);  // 30 bytes fill the column
  ASSERT_EQ(SaveToSlot(2, ""), 1);
  const std::string none = "03 ----/--/-- --:--:-- --------------------";
  const std::string first = "01 2024/03/08 21:07:09 三十バイトちょうどのコメント!! ";
  // An empty comment still takes its 30 columns, so 32 spaces follow the time: the separator, the
  // 30 and the closing one.
  const std::string second = "02 2024/03/08 21:07:09 " + std::string(30, ' ') + " ";

  EXPECT_EQ(Lines(3, 1), (std::vector<std::string>{" " + first, ">" + second, " " + none}));
  EXPECT_EQ(Lines(3, -1), (std::vector<std::string>{" " + first, " " + second, " " + none}));
  EXPECT_EQ(Lines(3, 2), (std::vector<std::string>{" " + first, " " + second, ">" + none}));

  const std::vector<std::string> all = Lines(kSaveSlotCount, 98);
  ASSERT_EQ(all.size(), 99u);
  EXPECT_EQ(all[98], ">99 ----/--/-- --:--:-- --------------------");
}

}  // namespace
