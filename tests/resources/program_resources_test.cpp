/*
 * Parses the program's resource text into one host module and checks the menu, the accelerator
 * table and the dialog loaded from it by number. The tests compare ids, captions and flags by
 * position, so the order of entries in the resource text counts as much as their content. Commands
 * lists a single popup level, and nested popups are reached with GetSubMenu first.
 */
#include "resources/program_resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/accelerator.h"
#include "host/dialog_template.h"
#include "host/key.h"
#include "host/menu.h"

namespace {

const host::Module& Program() {
  // The text is parsed on the first call, and the one module then serves every test. The loaders
  // take its address, which stays valid until the program exits.
  static const host::Module module(ProgramResourceText());
  return module;
}

// The commands of a popup in order, with the captions of nested popups as 0 entries.
std::vector<uint32_t> Commands(host::MenuHandle popup) {
  std::vector<uint32_t> ids;
  // A separator becomes 1 and a nested popup shows its id of 0. The system popup below therefore
  // reads 0, 0 for two nested popups, four commands, 1 for the separator and then 40000.
  for (const host::MenuItem& item : popup->Items()) ids.push_back(item.separator ? 1 : item.id);
  return ids;
}

TEST(ProgramResources, Menu110HoldsTheCommandsTheGameHandles) {
  ASSERT_EQ(Program().Error(), "");
  const host::MenuHandle menu = host::LoadMenu(&Program(), 110);
  ASSERT_NE(menu, nullptr);
  // Asserted, not just expected, because position 2 is indexed on the next line.
  ASSERT_EQ(host::GetMenuItemCount(menu), 3);
  EXPECT_EQ(menu->Items()[2].text, "デバッグ") << "start-up deletes position 2 without a debug option";

  const host::MenuHandle system = host::GetSubMenu(menu, 0);
  const host::MenuHandle speed = host::GetSubMenu(system, 0);
  const host::MenuHandle message = host::GetSubMenu(system, 1);
  EXPECT_EQ(Commands(speed), (std::vector<uint32_t>{40004, 40005, 40006, 40007, 40008, 40009}));
  EXPECT_EQ(Commands(host::GetSubMenu(message, 0)), (std::vector<uint32_t>{40017, 40018, 40019, 40020}));
  EXPECT_EQ(Commands(host::GetSubMenu(message, 1)), (std::vector<uint32_t>{40022, 40023, 40024, 40025}));
  EXPECT_EQ(Commands(system), (std::vector<uint32_t>{0, 0, 40027, 40028, 40029, 40030, 1, 40000}));
  EXPECT_EQ(Commands(host::GetSubMenu(menu, 1)), (std::vector<uint32_t>{40003, 1, 40010, 40011}));
  EXPECT_EQ(Commands(host::GetSubMenu(menu, 2)), (std::vector<uint32_t>{40013}));

  // Samples the first and last command of each radio group: 40004 to 40009, 40017 to 40020 and
  // 40022 to 40025. The search starts at the top menu and has to descend two or three popups to
  // find them.
  for (uint32_t id : {40004u, 40009u, 40017u, 40020u, 40022u, 40025u}) EXPECT_TRUE(menu->FindCommand(id)->radio) << id;
  // Grey between games, and so before the first one.
  for (uint32_t id : {40003u, 40010u, 40011u, 40013u}) EXPECT_FALSE(host::IsMenuCommandEnabled(menu, id)) << id;
  EXPECT_TRUE(host::IsMenuCommandEnabled(menu, 40000));

  // Removing the popup at position 2 takes its only command, 40013, with it. This has to follow
  // the checks above, which still read that popup.
  EXPECT_TRUE(host::DeleteMenuAt(menu, 2));
  EXPECT_EQ(menu->FindCommand(40013), nullptr);
  host::DestroyMenu(menu);
}

TEST(ProgramResources, Accelerators128) {
  const host::AcceleratorHandle table = host::LoadAccelerators(&Program(), 128);
  ASSERT_NE(table, nullptr);
  // An exact count makes an extra entry fail and keeps the indexing in the loop within range.
  ASSERT_EQ(table->entries.size(), 3u);
  struct Expected {
    uint32_t key;
    uint32_t modifiers;
    uint32_t command;
  } const expected[] = {
      {host::key::kReturn, host::modifier::kAlt, 40001},
      {host::key::kF10, 0, 40002},
      {'Z', host::modifier::kControl, 40012},
  };
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(table->entries[i].key, expected[i].key) << i;
    EXPECT_EQ(table->entries[i].modifiers, expected[i].modifiers) << i;
    EXPECT_EQ(table->entries[i].command, expected[i].command) << i;
  }
}

TEST(ProgramResources, Dialog102ChoosesTheDisplayDevice) {
  host::DialogTemplate dialog;
  ASSERT_TRUE(host::LoadDialogTemplate(&Program(), 102, &dialog));
  EXPECT_EQ(dialog.caption, "ドライバの選択");
  struct Expected {
    host::ControlKind kind;
    int id;
    const char* caption;
  } const expected[] = {
      {host::ControlKind::Text, -1, "このゲームで使用する DirectDraw のドライバを選択して下さい。"},
      {host::ControlKind::Combo, 1000, ""},
      {host::ControlKind::Button, 1, "OK"},
      {host::ControlKind::Button, 2, "ｷｬﾝｾﾙ"},
  };
  ASSERT_EQ(dialog.controls.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(dialog.controls[i].kind, expected[i].kind) << i;
    // 1 and 2 are the standard ids of the OK and Cancel buttons; -1 marks a static text that no
    // code needs to address.
    EXPECT_EQ(dialog.controls[i].id, expected[i].id) << i;
    EXPECT_EQ(dialog.controls[i].caption, expected[i].caption) << i;
  }
  // Index 2 is the OK button in the table above. The style is compared as a whole, so a further
  // flag would fail too.
  EXPECT_EQ(dialog.controls[2].style, host::control_style::kDefault) << "Enter is OK";
}

}  // namespace
