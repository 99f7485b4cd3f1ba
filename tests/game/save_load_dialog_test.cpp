/*
 * Drives the save and load dialog through scripted user steps and checks its result, its controls
 * and the slot files. Each test hands Run() a list of steps, which are queued before the dialog
 * opens and played in it until one of them ends it. The result is the chosen list index, or -1
 * when nothing was saved or loaded. List indexes and last_slot count from 0 while slots and file
 * names count from 1, so index 3 is slot 4. Answers to message boxes are queued as well, ahead of
 * the click that opens the box.
 */
#include "script/scr_gui/save_load_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "graphics/sprite.h"
#include "host/dialog_user.h"
#include "host/font.h"
#include "host/message_box.h"
#include "script/scr_gui/presentation.h"
#include "script/scr_gui/save_file.h"
#include "script/scr_gui/system_data.h"
#include "tests/game/dialog_fixture.h"
#include "tests/game/save_fixture.h"

namespace {

constexpr int kList = 1021;
constexpr int kComment = 1023;
constexpr int kRewrite = 1024;
constexpr int kDelete = 1025;
constexpr int kThumbnail = 1058;
// The preview's colour both for a save with an empty thumbnail and for a slot without a save.
constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kTop = 0xFF0000;
constexpr uint32_t kBottom = 0x0000FF;

using host::DialogUser;
using Step = host::DialogStep;

// Slots 2 (with a thumbnail) and 4 (without) hold saves; slot 2 was saved to last.
class SaveLoadDialog : public SaveFixture {
 protected:
  // The order matters: slot 2 is saved while the sprite shows a picture, slot 4 after the sprite
  // is gone, which gives it an empty thumbnail. A constructor cannot use the fatal ASSERT macros,
  // hence EXPECT.
  SaveLoadDialog() {
    ShowBackground(kTop, kBottom);
    EXPECT_EQ(SaveToSlot(2, "二番"), 1);
    background_.reset();
    g_BackgroundSprite->Destroy();
    g_BackgroundSprite = nullptr;
    EXPECT_EQ(SaveToSlot(4, "四番"), 1);
    // An index, so 1 stands for slot 2.
    g_SystemData.last_slot = 1;
  }
  // The base fixture's reset does not touch g_SystemData, so without this the value would carry
  // over into later tests.
  ~SaveLoadDialog() override { g_SystemData.last_slot = -1; }

  // The steps have to be queued before the call, which comes back only when the dialog has ended.
  // A list therefore needs a step that ends it.
  int Run(int mode, std::vector<Step> steps) {
    host::QueueDialogSteps(std::move(steps));
    return ShowSaveLoadDialog(mode);
  }

  // Static, so that steps without a capture can call it. The "(none)" tells a missing file from an
  // empty comment.
  static std::string Comment(int slot) {
    SaveHeader header;
    return ReadSaveHeader(slot, &header) != 0 ? header.comment : "(none)";
  }

  DialogHost dialogs_;
};

struct Shown {
  std::string comment;
  // Compared only when loading, since the dialog for saving has no rewrite button.
  bool buttons;        // OK, rewrite and delete enabled
  uint32_t middle;     // the preview's colour inside its frame, in the upper half
  uint32_t lower;      // and in the lower half
};

// The preview is 140 × 105, so (139, 104) is its far corner. Its halves meet near row 52, which
// puts rows 20 and 90 well inside one half each.
Shown Look(DialogUser& user) {
  const host::DialogHandle dialog = user.Handle();
  EXPECT_EQ(PixelAt(dialog, kThumbnail, 0, 0), 0u) << "framed black";
  EXPECT_EQ(PixelAt(dialog, kThumbnail, 139, 104), 0u) << "framed black";
  return Shown{host::GetDialogItemText(dialog, kComment),
               host::IsDialogItemEnabled(dialog, host::kIdOk) && host::IsDialogItemEnabled(dialog, kRewrite) &&
                   host::IsDialogItemEnabled(dialog, kDelete),
               PixelAt(dialog, kThumbnail, 70, 20), PixelAt(dialog, kThumbnail, 70, 90)};
}

TEST_F(SaveLoadDialog, OpensOnTheLastUsedSlotInTheListsFixedPitchFont) {
  const int result = Run(kSaveLoadLoad, {[](DialogUser& user) {
    const host::DialogHandle dialog = user.Handle();
    EXPECT_EQ(user.Caption(), "ロード");
    EXPECT_EQ(host::GetDialogItemCount(dialog, kList), 99);
    // The mark of the last used slot, the slot number in two digits and a space.
    EXPECT_EQ(host::GetDialogItemString(dialog, kList, 1).substr(0, 4), ">02 ");
    EXPECT_EQ(host::GetDialogItemSelection(dialog, kList), 1);
    EXPECT_EQ(host::GetDialogFocus(dialog), kList);
    EXPECT_EQ(host::GetDialogItemText(dialog, host::kIdOk), "OK");
    const Shown shown = Look(user);
    EXPECT_EQ(shown.comment, "二番");
    EXPECT_TRUE(shown.buttons);
    EXPECT_EQ(shown.middle, kTop) << "the thumbnail over the preview";
    EXPECT_EQ(shown.lower, kBottom);
    const host::Font* font = host::GetDialogItemFont(dialog, kList);
    ASSERT_NE(font, nullptr);
    EXPECT_STREQ(font->Description().faceName, "ＭＳ ゴシック");
    EXPECT_EQ(font->Description().height, 16);
    // The low two bits hold the pitch; the bits above them give the font family, which is left out
    // of the comparison.
    EXPECT_EQ(font->Description().pitchAndFamily & 3, host::kFixedPitch);
    user.Click(host::kIdCancel);
  }});
  EXPECT_EQ(result, -1);
  EXPECT_EQ(g_SystemData.last_slot, 1) << "a cancelled dialog leaves the last slot";

  EXPECT_EQ(Run(kSaveLoadSave, {[](DialogUser& user) {
              const host::DialogHandle dialog = user.Handle();
              EXPECT_EQ(user.Caption(), "セーブ");
              EXPECT_EQ(host::GetDialogItemText(dialog, host::kIdOk), "セーブ");
              EXPECT_FALSE(host::EnableDialogItem(dialog, kRewrite, true)) << "no rewrite button when saving";
              // Closing the window gives the same -1 as the Cancel button in the run before.
              user.Close();
            }}),
            -1);
}

TEST_F(SaveLoadDialog, ASelectionShowsItsSlotsCommentAndThumbnail) {
  struct Case {
    int mode;
    int index;
    Shown shown;
    const char* what;
  } const cases[] = {
      {kSaveLoadLoad, 3, {"四番", true, kGrey, kGrey}, "a save without a thumbnail"},
      {kSaveLoadLoad, 2, {"", false, kGrey, kGrey}, "an empty slot: nothing to load"},
      {kSaveLoadSave, 3, {"四番", true, kGrey, kGrey}, "saving over a save"},
      {kSaveLoadSave, 2, {"", true, kGrey, kGrey}, "saving into an empty slot"},
      {kSaveLoadSave, 1, {"二番", true, kTop, kBottom}, "a thumbnail"},
  };
  for (const Case& c : cases) {
    g_SystemData.last_slot = c.mode == kSaveLoadSave ? 3 : 1;  // another one than the case's
    Run(c.mode, {[&c](DialogUser& user) { user.Select(kList, c.index); },
                 [&c](DialogUser& user) {
                   const Shown shown = Look(user);
                   EXPECT_EQ(shown.comment, c.shown.comment) << c.what;
                   if (c.mode == kSaveLoadLoad) {
                     EXPECT_EQ(shown.buttons, c.shown.buttons) << c.what;
                   }
                   // When saving, OK is enabled even on an empty slot; when loading, there has to
                   // be a save to load.
                   EXPECT_EQ(host::IsDialogItemEnabled(user.Handle(), host::kIdOk), c.mode == kSaveLoadSave || c.shown.buttons);
                   EXPECT_EQ(shown.middle, c.shown.middle) << c.what;
                   EXPECT_EQ(shown.lower, c.shown.lower) << c.what;
                   user.Click(host::kIdCancel);
                 }});
  }
}

TEST_F(SaveLoadDialog, ADoubleClickLoadsASaveAndDoesNothingElse) {
  struct Case {
    int mode;
    int index;
    int result;
    const char* what;
  } const cases[] = {
      {kSaveLoadLoad, 3, 3, "a save: loaded at once"},
      {kSaveLoadLoad, 2, -1, "an empty slot: nothing"},
      {kSaveLoadSave, 3, -1, "saving: nothing"},
  };
  for (const Case& c : cases) {
    // The second step cancels a dialog that the double click left open, which gives the -1 of two
    // cases. The 3 can only come from the double click itself.
    EXPECT_EQ(Run(c.mode, {[&c](DialogUser& user) { user.DoubleClick(kList, c.index); },
                           [](DialogUser& user) { user.Click(host::kIdCancel); }}),
              c.result)
        << c.what;
  }
  EXPECT_EQ(g_SystemData.last_slot, 1) << "a load is no save";
}

TEST_F(SaveLoadDialog, SavingAsksBeforeOverwritingAndKeepsThirtyBytesOfComment) {
  // Twenty characters of two bytes. The dialog keeps 15 of them, less than the 35 bytes the field
  // in the file has room for.
  const std::string long_comment = "あいうえおかきくけこさしすせそたちつてと";  // 40 bytes
  // Over slot 4: "No" keeps the dialog open and the file as it was.
  const int result = Run(kSaveLoadSave, {[](DialogUser& user) { user.Select(kList, 3); },
                                         [&](DialogUser& user) {
                                           EXPECT_EQ(host::GetDialogItemText(user.Handle(), kComment), "四番");
                                           user.Type(kComment, long_comment);
                                           // Queued before the click, because the box is opened
                                           // and answered while the click is being handled.
                                           host::QueueMessageBoxAnswer(host::MessageBoxAnswer::No);
                                           user.Click(host::kIdOk);
                                         },
                                         [](DialogUser& user) {
                                           // Nothing is typed again in this step: the text of the
                                           // step before outlives the No and is what gets saved
                                           // after the Yes.
                                           EXPECT_EQ(Comment(4), "四番") << "not overwritten after No";
                                           host::QueueMessageBoxAnswer(host::MessageBoxAnswer::Yes);
                                           user.Click(host::kIdOk);
                                         }});
  EXPECT_EQ(result, 3);
  EXPECT_EQ(Comment(4), long_comment.substr(0, 30));
  EXPECT_EQ(g_SystemData.last_slot, 3) << "the slot saved to is the last used";
  // Two boxes, one for each click on OK. They name slot 4 for index 3.
  EXPECT_EQ(dialogs_.TakeBoxes(), (std::vector<std::string>{"上書き: 4番のデータに上書きしてもよろしいですか？",
                                                            "上書き: 4番のデータに上書きしてもよろしいですか？"}));

  // An empty slot is saved to without a question; without a selection OK does nothing.
  EXPECT_EQ(Run(kSaveLoadSave, {[](DialogUser& user) { user.Select(kList, -1); },
                                [](DialogUser& user) { user.Click(host::kIdOk); },
                                [](DialogUser& user) { user.Select(kList, 9); },
                                [](DialogUser& user) {
                                  user.Type(kComment, "十");
                                  // Enter in the comment field acts as OK when saving. Index 9 is
                                  // slot 10, which is why that slot is read below.
                                  user.Key(host::key::kReturn);
                                }}),
            9);
  EXPECT_EQ(Comment(10), "十");
  // The TakeBoxes() above emptied the record, so this speaks for the second run alone.
  EXPECT_TRUE(dialogs_.TakeBoxes().empty());
}

TEST_F(SaveLoadDialog, ASlotThatCannotBeWrittenEndsTheDialogAsCancelled) {
  // A folder with something in it now has the name of slot 6's file, so the save cannot put a file
  // there.
  dir_.MakeDir("save/save06.dat/in the way");
  EXPECT_EQ(Run(kSaveLoadSave, {[](DialogUser& user) {
              user.Select(kList, 5);
              user.Click(host::kIdOk);
            }}),
            -1);
  EXPECT_EQ(g_SystemData.last_slot, 1) << "no save reported";
}

TEST_F(SaveLoadDialog, EnterInTheCommentRewritesItWhenLoadingAndOkLoadsOnlyASave) {
  const int result = Run(kSaveLoadLoad, {[](DialogUser& user) { user.Select(kList, 3); },
                                         [](DialogUser& user) {
                                           user.Type(kComment, "書き直し");
                                           // When loading, Enter in the comment field rewrites the
                                           // comment in the slot's file and leaves the dialog
                                           // open.
                                           user.Key(host::key::kReturn);
                                         },
                                         [](DialogUser& user) {
                                           const host::DialogHandle dialog = user.Handle();
                                           EXPECT_EQ(Comment(4), "書き直し");
                                           EXPECT_NE(host::GetDialogItemString(dialog, kList, 3).find("書き直し"), std::string::npos)
                                               << "the list shows it";
                                           EXPECT_EQ(host::GetDialogItemSelection(dialog, kList), 3);
                                           EXPECT_EQ(host::GetDialogFocus(dialog), kList) << "the focus back on the list";
                                           user.Select(kList, -1);  // the buttons stay enabled
                                           user.Click(host::kIdOk);
                                         },
                                         [](DialogUser& user) {
                                           // Reached because the OK without a selection left the
                                           // dialog open. Index 1 is slot 2, which holds a save,
                                           // so this OK ends the dialog with 1.
                                           user.Select(kList, 1);
                                           user.Click(host::kIdOk);
                                         }});
  EXPECT_EQ(result, 1) << "nothing without a selection; a save loads";
}

TEST_F(SaveLoadDialog, TheRewriteButtonKeepsTheLineSelected) {
  Run(kSaveLoadLoad, {[](DialogUser& user) {
                        // The text is meant for slot 2, which is selected from the start through
                        // last_slot.
                        user.Type(kComment, "新しい");
                        user.Click(kRewrite);
                      },
                      [](DialogUser& user) {
                        EXPECT_EQ(host::GetDialogItemSelection(user.Handle(), kList), 1);
                        EXPECT_EQ(host::GetDialogItemText(user.Handle(), kComment), "新しい") << "read back from the file";
                        user.Click(host::kIdCancel);
                      }});
  EXPECT_EQ(Comment(2), "新しい");
}

TEST_F(SaveLoadDialog, DeletingAsksFirstThenLeavesNoSelectionAndTheButtonsAsTheyWere) {
  // The answers are used in the order queued: No for the first click on delete, Yes for the
  // second.
  host::QueueMessageBoxAnswer(host::MessageBoxAnswer::No);
  host::QueueMessageBoxAnswer(host::MessageBoxAnswer::Yes);
  Run(kSaveLoadLoad, {[](DialogUser& user) { user.Click(kDelete); },
                      [](DialogUser& user) {
                        EXPECT_EQ(SaveSlotExists(2), 1) << "kept after No";
                        user.Click(kDelete);
                      },
                      [](DialogUser& user) {
                        const host::DialogHandle dialog = user.Handle();
                        EXPECT_EQ(SaveSlotExists(2), 0);
                        EXPECT_EQ(host::GetDialogItemSelection(dialog, kList), -1);
                        // The line turns into that of an empty slot but keeps its mark: deleting a
                        // save does not change which slot was used last.
                        EXPECT_EQ(host::GetDialogItemString(dialog, kList, 1),
                                  ">02 ----/--/-- --:--:-- --------------------");
                        EXPECT_TRUE(host::IsDialogItemEnabled(dialog, kRewrite));
                        EXPECT_TRUE(host::IsDialogItemEnabled(dialog, kDelete));
                        user.Click(kDelete);  // no selection: nothing to ask
                        // OK does nothing without a selection either, so the last step still finds
                        // a dialog to cancel.
                        user.Click(host::kIdOk);
                      },
                      [](DialogUser& user) { user.Click(host::kIdCancel); }});
  // Three clicks on delete but two boxes, as the third click had no line selected.
  EXPECT_EQ(dialogs_.TakeBoxes(), (std::vector<std::string>{"削除: 2番のデータを削除してもよろしいですか？",
                                                            "削除: 2番のデータを削除してもよろしいですか？"}));
}

}  // namespace
