/*
 * Loads menus and accelerator tables from resource text and follows a choice or key press to the
 * command message it sends. The first tests work on the menu tree alone: flags, radio groups,
 * deletion and error reports. The later ones attach a menu to a window, whose destruction also
 * destroys the menu. Both routes end in a kCommand message whose high word tells them apart, and a
 * greyed item blocks both.
 */
#include "host/menu.h"

#include <gtest/gtest.h>

#include "host/accelerator.h"
#include "host/key.h"
#include "host/trace.h"
#include "host/window.h"
#include "host/window_events.h"
#include "tests/support/message_log.h"

namespace {

namespace msg = host::msg;

// Parsed once, on first use, and shared by the tests. Each test loads its own menu from it, so
// changes to checks or captions do not reach the next test.
const host::Module& TestModule() {
  static const host::Module module(u8R"res(
# a bar of two popups, one nested
menu 7 {
  popup "ファイル" {
    popup "速度" {
      item 101 "遅い" radio
      item 102 "普通" radio checked
      item 103 "速い" radio
    }
    separator
    item 110 "終了(&X)"
  }
  popup "編集" {
    item 120 "戻る" grayed
  }
}
accelerators 9 {
  Alt+Return 201
  F10 202
  Ctrl+Z 120
  Shift+Ctrl+Z 203
}
)res");
  return module;
}

// Gathers the checked ids of the whole tree, nested popups included, in the order ForEachCommand
// visits them.
std::vector<uint32_t> Checked(host::MenuHandle menu) {
  std::vector<uint32_t> checked;
  menu->ForEachCommand([&](host::MenuItem& item) {
    if (item.checked) checked.push_back(item.id);
  });
  return checked;
}

TEST(Menu, LoadsPopupsItemsAndFlags) {
  // A parse error would make the loads below fail for an unrelated reason, so it stops the test
  // here.
  ASSERT_EQ(TestModule().Error(), "");
  const host::MenuHandle menu = host::LoadMenu(&TestModule(), 7);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(host::GetMenuItemCount(menu), 2);
  const host::MenuHandle file = host::GetSubMenu(menu, 0);
  ASSERT_NE(file, nullptr);
  // The resource is a UTF-8 literal, while the expected caption is an ordinary one in Shift-JIS.
  EXPECT_EQ(file->Items()[0].text, "速度") << "captions become Shift-JIS";
  EXPECT_TRUE(file->Items()[1].separator);
  EXPECT_EQ(file->Items()[2].text, "終了(&X)");
  EXPECT_EQ(host::GetSubMenu(file, 0)->Parent(), file);
  EXPECT_EQ(Checked(menu), std::vector<uint32_t>{102});
  EXPECT_FALSE(host::IsMenuCommandEnabled(menu, 120));
  EXPECT_TRUE(host::IsMenuCommandEnabled(menu, 101));
  EXPECT_EQ(host::LoadMenu(&TestModule(), 8), nullptr);
  EXPECT_TRUE(host::IsMenu(menu));
  host::DestroyMenu(menu);
  EXPECT_FALSE(host::IsMenu(menu));
}

TEST(Menu, RadioGroupsAndCommandsAreFoundInNestedPopups) {
  const host::MenuHandle menu = host::LoadMenu(&TestModule(), 7);
  // The rows run in order on one menu and each starts from the checks the row before left. The
  // third names id 100, which no item has: the call answers false but still clears 101 to 103, so
  // the fourth begins with nothing checked.
  struct Case {
    uint32_t first, last, check;
    bool found;
    std::vector<uint32_t> checked;
    const char* what;
  } const cases[] = {
      {101, 103, 103, true, {103}, "moves the check"},
      {101, 103, 101, true, {101}, "and back"},
      {100, 103, 100, false, {}, "a check without an item leaves none of the group checked"},
      {102, 102, 102, true, {102}, "a group of one"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host::CheckMenuRadioCommand(menu, c.first, c.last, c.check), c.found) << c.what;
    EXPECT_EQ(Checked(menu), c.checked) << c.what;
  }
  EXPECT_TRUE(host::EnableMenuCommand(menu, 120, true));
  EXPECT_TRUE(host::IsMenuCommandEnabled(menu, 120));
  // No item has id 999, so there is nothing to enable and the call says so.
  EXPECT_FALSE(host::EnableMenuCommand(menu, 999, true));
  EXPECT_TRUE(host::SetMenuCommandText(menu, 110, "閉じる"));
  EXPECT_EQ(menu->FindCommand(110)->text, "閉じる");

  EXPECT_TRUE(host::DeleteMenuAt(menu, 0));
  EXPECT_EQ(host::GetMenuItemCount(menu), 1);
  EXPECT_EQ(menu->FindCommand(101), nullptr) << "the popup goes with its item";
  // The second popup has moved up to position 0, so position 1 is now past the end.
  EXPECT_FALSE(host::DeleteMenuAt(menu, 1));
  host::DestroyMenu(menu);
}

TEST(Menu, MalformedResourcesAreRefusedWithTheirLine) {
  // Errors come in two stages. Unbalanced blocks and unclosed quotes are found when the module is
  // parsed and kept in Error(); a bad flag, id, entry or key name is found when that resource is
  // loaded, and is traced with the resource's kind and number.
  struct Case {
    const char* text;
    const char* error;  // of the parse, or of the load (traced)
  } const cases[] = {
      {"menu 1 {\n  item 5 \"a\"\n", "line 3: block opened on line 1 is not closed"},
      {"menu 1 {\n}\n}\n", "line 3: \"}\" without a block"},
      {"menu 1 {\n  item 5 \"a\n}\n", "line 2: quoted text is not closed on its line"},
      {"menu 1 {\n  item 5 \"a\" bold\n}\n", "menu 1, line 2: unknown item flag \"bold\"\n"},
      {"menu 1 {\n  item x \"a\"\n}\n", "menu 1, line 2: bad command id \"x\"\n"},
      {"menu 1 {\n  popup \"a\" {\n    line\n  }\n}\n", "menu 1, line 3: expected popup, item or separator\n"},
      {"accelerators 1 {\n  Ctrl+Hyper 5\n}\n", "accelerators 1, line 2: unknown keys \"Ctrl+Hyper\"\n"},
  };
  for (const Case& c : cases) {
    const host::Module module(c.text);
    // Must exist before the loads, whose errors it collects. Both loaders run on each text and the
    // trace is compared whole, so asking for a resource that the text does not contain must trace
    // nothing.
    host::TraceCapture capture;
    EXPECT_EQ(host::LoadMenu(&module, 1), nullptr) << c.text;
    EXPECT_EQ(host::LoadAccelerators(&module, 1), nullptr) << c.text;
    EXPECT_EQ(module.Error().empty() ? capture.Text() : module.Error(), c.error) << c.text;
  }
}

TEST(Menu, AttachedToAWindowItIsChosenUnlessGreyAndDestroyedWithIt) {
  const host::MenuHandle menu = host::LoadMenu(&TestModule(), 7);
  const host::WindowHandle window = CreateLoggingWindow("menu", menu);
  EXPECT_EQ(host::GetMenu(window), menu);
  EXPECT_EQ(menu->AttachedWindow(), window);
  TakeAll();

  host::ReportMenuChoice(window, 110);
  host::ReportMenuChoice(window, 120);  // grey
  const std::vector<host::Message> taken = TakeAll();
  // Two choices were reported, but the grey one leaves no message.
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].message, msg::kCommand);
  EXPECT_EQ(taken[0].wparam, 110u) << "high word 0: from the menu";

  // Detaching does not destroy the menu: it is attached again below.
  EXPECT_TRUE(host::SetMenu(window, nullptr));
  EXPECT_EQ(menu->AttachedWindow(), nullptr);
  host::ReportMenuChoice(window, 110);
  EXPECT_TRUE(TakeAll().empty()) << "a detached menu is not chosen from";
  EXPECT_TRUE(host::SetMenu(window, menu));
  // The refusal leaves the bar in place, which is why destroying the window still takes the menu
  // with it.
  EXPECT_FALSE(host::SetMenu(window, host::GetSubMenu(menu, 0))) << "a popup is no bar";
  host::DestroyWindow(window);
  EXPECT_FALSE(host::IsMenu(menu)) << "destroyed with the window";
}

// Logs commands alone, so key messages passing through do not disturb the counts, and hands every
// message on to the default handling.
intptr_t CommandProcedure(host::WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  if (message == msg::kCommand) MessageLog().push_back(LoggedMessage{window, message, wparam, lparam});
  return host::DefWindowProc(window, message, wparam, lparam);
}

TEST(Accelerators, KeysWithExactlyTheirModifiersSendTheirCommand) {
  const host::AcceleratorHandle table = host::LoadAccelerators(&TestModule(), 9);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(host::LoadAccelerators(&TestModule(), 9), table) << "loaded once";
  host::WindowClassInfo info;
  info.class_name = "accelerators";
  info.procedure = &CommandProcedure;
  host::RegisterWindowClass(info);
  const host::MenuHandle menu = host::LoadMenu(&TestModule(), 7);
  // The menu matters to the result: Ctrl+Z maps to command 120, which is grey in it. Commands 201
  // to 203 are in no menu and are still sent.
  const host::WindowHandle window =
      host::CreateWindowEx(0, "accelerators", "t", 0, 0, 0, 800, 600, nullptr, menu, nullptr, nullptr);

  MessageLog().clear();
  using namespace host::modifier;
  // Translated and command are separate because a key can be used up without sending anything, as
  // Ctrl+Z is here. A caller that went by the command alone would go on to treat that key as
  // ordinary input.
  struct Case {
    uint32_t key;
    uint32_t modifiers;
    bool down;
    bool translated;
    uint32_t command;  // 0: none sent
    const char* what;
  } const cases[] = {
      {host::key::kReturn, kAlt, true, true, 201, "Alt+Enter"},
      {host::key::kReturn, 0, true, false, 0, "Enter alone"},
      {host::key::kReturn, kAlt | kShift, true, false, 0, "Alt+Shift+Enter: one modifier too many"},
      {host::key::kF10, 0, true, true, 202, "F10 comes as a system key"},
      {'Z', kControl | kShift, true, true, 203, "Ctrl+Shift+Z"},
      {'Z', kControl, true, true, 0, "Ctrl+Z stands for a grey item: swallowed"},
      {'Z', 0, true, false, 0, "Z alone"},
      {host::key::kReturn, kAlt, false, false, 0, "a release"},
  };
  for (const Case& c : cases) {
    host::ReportKey(window, host::KeyReport{c.key, 0, c.modifiers, 0, c.down});
    host::Message message;
    ASSERT_TRUE(host::PeekMessage(&message)) << c.what;
    // The command reaches the window procedure during this call, so the log can be read straight
    // afterwards.
    EXPECT_EQ(host::TranslateAccelerator(window, table, message), c.translated) << c.what;
    const std::vector<LoggedMessage> sent = MessageLog();
    // Emptied before the checks, so that the early continue below cannot leave entries for the
    // next row.
    MessageLog().clear();
    if (c.command == 0) {
      EXPECT_TRUE(sent.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(sent.size(), 1u) << c.what;
    EXPECT_EQ(host::LowWord(sent[0].wparam), c.command) << c.what;
    EXPECT_EQ(host::HighWord(sent[0].wparam), 1u) << c.what << ": from an accelerator";
  }
  host::DestroyWindow(window);
}

}  // namespace
