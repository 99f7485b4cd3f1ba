/*
 * Runs a small script whose first text line opens the debug window, and plays the user's part
 * through queued dialog steps. Run joins the pieces: the MESSAGE double records each text line
 * and, on the first, queues the steps and calls ShowDebugWindow, while the PAGE double lets a jump
 * chosen in the window move the run. The tests compare control texts, message boxes, the lines run
 * and the live and page variables. These variables are globals, so SetUp and TearDown both clear
 * them.
 */
#include "script/scr_gui/debug_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/program_options.h"
#include "game/running_script.h"
#include "host/dialog_user.h"
#include "host/font.h"
#include "host/message_box.h"
#include "script/scr_gui/game_command.h"
#include "script/scr_gui/page_state.h"
#include "script/scr_gui/page_wait.h"
#include "script/scr_gui/settings_dialogs.h"
#include "script/variables.h"
#include "tests/game/command_doubles.h"
#include "tests/game/dialog_fixture.h"
#include "tests/game/game_run_fixture.h"

namespace {

constexpr int kName = 1063;
constexpr int kValue = 1064;
constexpr int kShow = 1065;
constexpr int kChange = 1066;
constexpr int kLabel = 1067;
constexpr int kJump = 1068;
constexpr int kVariableList = 1074;
constexpr int kScenePlayFlags = 1076;
// The list dialogs use this id for their list box, while in the debug window itself 1071 is the
// .WAV text.
constexpr int kLines = 1071;
constexpr int kClose = 2;

using host::DialogUser;
using Steps = std::vector<host::DialogStep>;

// The script's first text line opens the debug window; its page breaks take a debug jump as the game's
// waits do, without waiting.
class DebugWindow : public GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    dialogs_.emplace();
    g_Variables.Clear();
    ClearPageVariables();
    g_DebugMode = 1;
  }
  void TearDown() override {
    g_DebugMode = 0;
    g_GameScript = nullptr;
    g_Variables.Clear();
    ClearPageVariables();
    dialogs_.reset();
    GameRun::TearDown();
  }

  // Runs the script; the first text line opens the window, which plays the steps. Answers the text lines
  // run, in order.
  std::vector<std::string> Run(const std::string& text, const std::function<void()>& before, Steps steps) {
    // The script lives only as long as this call, so g_GameScript points to it just for the run.
    // The MESSAGE double holds references to locals here as well and must not run after the
    // return; the next Run replaces it.
    HookedScript script;
    script.Compile(text.c_str(), "test.txt");
    script.AddScenePlayFlag("ZETA");
    script.AddScenePlayFlag("ALPHA");
    std::vector<std::string> lines;
    SetHandlerDouble(CommandType::MESSAGE, [&](GameCommand& command) {
      lines.push_back(command.Arg(0));
      // Only the first line opens the window. Its steps are queued ahead of before(), so dialog
      // steps that before() queues go to the dialogs opened from within the window.
      if (lines.size() == 1) {
        host::QueueDialogSteps(std::move(steps));
        if (before) before();
        ShowDebugWindow();
      }
      return command.NextCommand();
    });
    SetHandlerDouble(CommandType::PAGE, [](GameCommand& command) {
      ScriptCommand* target = nullptr;
      return TakeDebugJump(command, &target) ? target : command.NextCommand();
    });
    g_GameScript = &script;
    script.Run(-1);
    g_GameScript = nullptr;
    return lines;
  }

  std::vector<std::string> Run(const std::function<void()>& before, Steps steps) {
    return Run("\nあ\n.pst A = 1\nう\n\nえ\n\n.lab THERE\nい\n", before, std::move(steps));
  }

  std::optional<DialogHost> dialogs_;
};

TEST_F(DebugWindow, BetweenGamesThereIsNoWindow) {
  // With no script running, ShowDebugWindow must leave these steps in the queue. The id 116 shows
  // that the name dialog took them; a debug window would have used them up first.
  host::QueueDialogSteps({[](DialogUser& user) {
    EXPECT_EQ(user.Id(), 116) << "these steps were the name dialog's";
    user.Click(2);
  }});
  ShowDebugWindow();
  ShowHeroNameDialog();
}

TEST_F(DebugWindow, ShowsTheCurrentLineAndWhatThePageShowsAndPlays) {
  using Texts = std::vector<std::string>;  // line, .GRP, .CHR, .CHL, .WAV, .S1, .S2
  // Each record is a code and a name. For the first one, 0 shows Black, 1 White, 2 the name under
  // .GRP and 3 the name under .CHR instead. The music shows its name for code 1, but the last two
  // records show theirs only for code 2, with (Loop) added, so {1, "S1"} in the fifth gives
  // dashes.
  struct Case {
    std::vector<std::pair<uint8_t, const char*>> records;
    Texts shown;
  } const cases[] = {
      {{{0, ""}, {0, ""}, {0, ""}, {0, ""}, {1, "S1"}}, {"2", "Black", "-----", "-----", "-----", "-----", "-----"}},
      {{{1, ""}, {1, "CL"}, {1, "M1"}, {2, "S1"}, {0, ""}}, {"2", "White", "-----", "CL", "M1", "S1 (Loop)", "-----"}},
      {{{2, "BG"}, {0, "CL"}, {0, "M1"}, {0, ""}, {2, "S2"}}, {"2", "BG", "-----", "-----", "-----", "-----", "S2 (Loop)"}},
      {{{3, "CH"}, {0, ""}, {0, ""}, {0, ""}, {0, ""}}, {"2", "-----", "CH", "-----", "-----", "-----", "-----"}},
  };
  for (const Case& c : cases) {
    Run(
        [&c] {
          for (int i = 0; i < kPageStateCount; ++i) SetPageState(i, c.records[i].first, c.records[i].second);
        },
        {[&c](DialogUser& user) {
          EXPECT_EQ(user.Caption(), "デバッグウィンドウ");
          Texts shown;
          // The ids follow the order of Texts, not of their numbers: 1077 is the line, 1070 .GRP,
          // 1069 .CHR and 1075 .CHL.
          for (const int id : {1077, 1070, 1069, 1075, 1071, 1072, 1073})
            shown.push_back(host::GetDialogItemText(user.Handle(), id));
          EXPECT_EQ(shown, c.shown);
          user.Click(kClose);
        }});
  }
}

// What the player types and presses, one step each: the window reads the edits when a button comes to it.
host::DialogStep Typed(int id, const char* text) {
  // The step keeps the pointer and not a copy, so the text must live until the step is played, as
  // a string literal does.
  return [id, text](DialogUser& user) { user.Type(id, text); };
}
host::DialogStep Pressed(int id) {
  return [id](DialogUser& user) { user.Click(id); };
}
// Pressed, answering the question it asks.
host::DialogStep Pressed(int id, host::MessageBoxAnswer answer) {
  return [id, answer](DialogUser& user) {
    // The answer has to be queued before the click, since the question is asked and answered while
    // the click is handled.
    host::QueueMessageBoxAnswer(answer);
    user.Click(id);
  };
}

TEST_F(DebugWindow, ShowsAndChangesTheLiveVariables) {
  g_Variables.SetInt("HP", -5);
  // Takes the snapshot while HP is -5, so the later change to the live HP can be told apart from
  // it.
  SavePageVariables();
  // The steps account for the eight boxes below in order. Showing fails without a name and for
  // NONE, but "hp" finds HP without a box. Changing fails without a name, then without a value; 42
  // is asked about and refused, 0042 is asked about and accepted, which also reports the change,
  // and the last change of HP reports once more.
  Run({}, {Pressed(kShow), Typed(kName, "NONE"), Pressed(kShow), Typed(kName, "hp"), Pressed(kShow),
           [](DialogUser& user) {
             EXPECT_EQ(host::GetDialogItemText(user.Handle(), kValue), "-5");
             user.Type(kName, "");
           },
           Pressed(kChange), Typed(kName, "NEW"), Typed(kValue, ""), Pressed(kChange), Typed(kValue, "42"),
           Pressed(kChange, host::MessageBoxAnswer::No),
           [](DialogUser& user) {
             EXPECT_EQ(g_Variables.Find("NEW"), nullptr) << "not added after No";
             user.Type(kValue, "0042");
           },
           Pressed(kChange, host::MessageBoxAnswer::Yes), Typed(kName, "HP"),
           [](DialogUser& user) { host::SetDialogItemText(user.Handle(), kValue, "x9"); },  // as if pasted
           Pressed(kChange), Pressed(kClose)});
  ASSERT_NE(g_Variables.Find("NEW"), nullptr);
  // The value typed was "0042": leading zeros are dropped and do not make it octal, which would
  // give 34.
  EXPECT_EQ(g_Variables.Find("NEW")->value, 42);
  EXPECT_EQ(g_Variables.Find("HP")->value, 0) << "no leading digits: 0";
  EXPECT_EQ(g_PageVariables.Find("HP")->value, -5) << "the page's snapshot keeps its start";
  EXPECT_EQ(g_PageVariables.Find("NEW"), nullptr);
  EXPECT_EQ(dialogs_->TakeBoxes(), (std::vector<std::string>{
                                       "エラー: 変数名を入力してください",
                                       "エラー: 変数がありません",
                                       "エラー: 変数名を入力してください",
                                       "エラー: 数値を入力してください",
                                       "エラー: 変数がありません。新たに現在の数値で追加しますか？",
                                       "エラー: 変数がありません。新たに現在の数値で追加しますか？",
                                       "変数: 変更しました",
                                       "変数: 変更しました",
                                   }));
}

TEST_F(DebugWindow, AJumpClosesTheWindowAtOnceAndIsTakenAtTheNextWait) {
  // The last step would set this, but it can be played only if the window is still open after the
  // jump.
  bool played_on = false;
  const std::vector<std::string> lines =
      Run({}, {Pressed(kJump), Typed(kLabel, "NOWHERE"), Pressed(kJump), Typed(kLabel, "there"), Pressed(kJump),
               [&played_on](DialogUser&) { played_on = true; }});
  EXPECT_FALSE(played_on) << "closed at once";
  EXPECT_EQ(lines, (std::vector<std::string>{"あ", "う", "い"})) << "the rest of the page, then the jump";
  EXPECT_EQ(dialogs_->TakeBoxes(),
            (std::vector<std::string>{"エラー: ラベル名を入力してください", "エラー: 指定したラベルがありません"}));
}

TEST_F(DebugWindow, ListsTheVariablesAndTheScenePlayFlagsSorted) {
  g_Variables.SetInt("B", 20);
  g_Variables.SetInt("LONGNAME9", -5);
  g_Variables.SetInt("A", 1);
  std::vector<std::string> variables;
  std::vector<std::string> flags;
  const auto read = [](DialogUser& user, std::vector<std::string>* lines) {
    const host::DialogHandle dialog = user.Handle();
    for (int i = 0; i < host::GetDialogItemCount(dialog, kLines); ++i)
      lines->push_back(host::GetDialogItemString(dialog, kLines, i));
    const host::Font* font = host::GetDialogItemFont(dialog, kLines);
    ASSERT_NE(font, nullptr);
    // The low two bits of pitchAndFamily hold the pitch. The names are padded with spaces to eight
    // characters, so the colons line up only in a fixed-pitch font; a longer name such as
    // LONGNAME9 is not cut.
    EXPECT_EQ(font->Description().pitchAndFamily & 3, host::kFixedPitch);
    user.Click(host::kIdOk);
  };
  // Three sets of steps are queued, the window's own first. Its first step clicks both list
  // buttons, and the dialogs they open take the second and third set in that order; its second
  // step then closes the window.
  Run([&] {
        host::QueueDialogSteps({[&](DialogUser& user) {
          EXPECT_EQ(user.Caption(), "変数一覧");
          read(user, &variables);
        }});
        host::QueueDialogSteps({[&](DialogUser& user) {
          EXPECT_EQ(user.Caption(), "シーン再生フラグ一覧");
          read(user, &flags);
        }});
      },
      {[](DialogUser& user) {
         user.Click(kVariableList);
         user.Click(kScenePlayFlags);
       },
       [](DialogUser& user) { user.Click(kClose); }});
  EXPECT_EQ(variables, (std::vector<std::string>{"       A : 1", "       B : 20", "LONGNAME9 : -5"}));
  EXPECT_EQ(flags, (std::vector<std::string>{"ALPHA", "ZETA"}));
}

}  // namespace
