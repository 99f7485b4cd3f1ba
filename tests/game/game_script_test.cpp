/*
 * Tests how a compiled script runs as a game: where its commands go, what a run builds and takes
 * down, how it ends and what a step back restores. Most tests compile a short text, put a double
 * on the text line's command to look at the game or disturb it from inside the run, and check the
 * globals once Run has returned. Those globals and doubles are shared between tests, so the
 * fixture resets them, serves a temporary folder as the script archive and counts frames with a
 * task of its own.
 */
#include "script/scr_gui/game_script.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/act.h"
#include "core/archive_folder.h"
#include "core/block_pools.h"
#include "core/exception_handle.h"
#include "game/archives.h"
#include "game/button_frame_window.h"
#include "game/display_objects.h"
#include "game/frame_requests.h"
#include "game/frame_step.h"
#include "graphics/image.h"
#include "graphics/layer.h"
#include "graphics/screen.h"
#include "graphics/sprite.h"
#include "host/message_box.h"
#include "script/scr_gui/game_command.h"
#include "script/scr_gui/load_slot.h"
#include "script/scr_gui/page_state.h"
#include "script/scr_gui/presentation.h"
#include "script/scr_gui/script_file.h"
#include "script/scr_gui/sound_commands.h"
#include "script/script_arg.h"
#include "script/script_exception.h"
#include "script/script_globals.h"
#include "script/variables.h"
#include "tests/game/command_doubles.h"
#include "tests/game/frame_fixture.h"
#include "tests/game/sound_fixture.h"
#include "tests/platform/pulled_sound.h"
#include "tests/support/temp_dir.h"

namespace {

using Log = std::vector<std::string>;

// Read before and after a step, this count tells whether commands were taken from the pool or
// given back to it. The pool's other three figures aren't needed, so null is passed for them.
size_t CommandPoolInUse() {
  size_t in_use = 0;
  GetGameCommandPoolUsage(&in_use, nullptr, nullptr, nullptr);
  return in_use;
}

// The colour of a pixel of a 32-bit image as 0xTTRRGGBB (TT the transparency byte, 0 opaque).
uint32_t PixelOf(const Image* image, int x, int y) {
  // The bytes lie in memory as blue, green, red and transparency, so the fourth goes to the top of
  // the result.
  const uint8_t* p = image->PixelAddress(x, y);
  return static_cast<uint32_t>(p[3]) << 24 | p[2] << 16 | p[1] << 8 | p[0];
}

// A node that notes its deletion: put into the message box, it tells that the box went with its children.
class DeletionWitness : public Node {
 public:
  // The flag is cleared here and set by the destructor, so the same flag can serve one box after
  // another. It has to outlive the node, which writes to it as it goes.
  explicit DeletionWitness(bool* deleted) : deleted_(deleted) { *deleted_ = false; }
  ~DeletionWitness() override { *deleted_ = true; }

 private:
  bool* deleted_;
};

// A game on the frame of FrameFixture with no variables, an empty page and load slot 0. The script
// archive is the folder scripts_, where a test writes the files it wants found.
class GameScriptRun : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    ResetDoubles();
    for (PageStateRecord& record : g_PageState) record = PageStateRecord{};
    g_Variables.Clear();
    g_PageVariables.Clear();
    g_LoadSlot = 0;
    archive_ = CreateFolderArchive(scripts_.Path().c_str());
    g_ScriptArchive = archive_;
    // The task gets the address of frames_ as its data, so the count goes on even while a run is
    // inside Run and the test's own code is waiting.
    LinkACT(0, MakeACT(CountFrame, &frames_));
  }
  void TearDown() override {
    // The global is cleared first, so nothing can reach the archive through it after the release.
    g_ScriptArchive = nullptr;
    archive_->Release();
    ResetDoubles();
    FrameFixture::TearDown();
  }

  static int CountFrame(ACT* task, int message, intptr_t, intptr_t) {
    if (message == ACTMSG_EXEC) ++*static_cast<int*>(task->data);
    return 0;
  }

  // From now on box_deleted_ tells whether the running game's message box is gone.
  void WatchMessageBox() { g_MessageBox->AddChild(new DeletionWitness(&box_deleted_)); }

  // The name "test.txt" is what an error of the run later carries as its source.
  std::unique_ptr<GameScript> Compile(const std::string& text) {
    auto script = std::make_unique<HookedScript>();
    script->Compile(text.c_str(), "test.txt");
    return script;
  }

  TempDir scripts_;
  Archive* archive_ = nullptr;
  int frames_ = 0;
  bool box_deleted_ = false;
};

// Runs with the sound manager on a pulled device.
using GameScriptRunWithSound = PulledSoundOn<GameScriptRun>;

// The first half shows which types pass by the doubles. One command with the argument X is given
// each type in turn, and the double set for that type answers the command itself. Such an answer
// can't be mistaken for the normal one, so getting `after` with an empty log proves that the
// double wasn't reached. The second half runs the built handlers and looks at the records they
// write.
TEST_F(GameScriptRun, EveryPresentationTypeGoesToItsHandlerWhoseAnswerStandsAndTheRestToTheScriptLanguage) {
  struct Case {
    int type;
    const char* handler;  // null: the script language's, which goes on with the next command here
  } const cases[] = {
      // MESSAGE (1), SEL (10), SSL (26), PAGE (34), TOF (24), END (27, 29), END1 (28), SED (30) and FLS (35)
      // go to the text line, the choices, the page wait and the endings, whose tests run them through Execute.
      {0, nullptr},   {5, nullptr},  {6, nullptr},  {7, nullptr},  {11, nullptr}, {13, nullptr}, {22, nullptr},
      {23, nullptr},  {31, nullptr}, {32, nullptr}, {33, nullptr}, {42, nullptr}, {200, nullptr}, {255, nullptr},
  };
  GameScript script;
  auto* command = static_cast<GameCommand*>(script.NewNode());
  command->AddArg(MakeScriptArg(1, "X"));
  // Null as the place puts a node at the end of the script, so `after` becomes the successor of
  // `command`.
  script.Insert(nullptr, command);
  ScriptCommand* after = script.NewNode();
  script.Insert(nullptr, after);
  ScriptCommand* handlers_answer = command;  // any command other than the next one
  for (const Case& c : cases) {
    const auto type = static_cast<CommandType>(c.type);
    command->SetType(type);
    SetHandlerDouble(type, [handlers_answer](GameCommand&) { return handlers_answer; });
    ScriptCommand* next = command->Execute();
    if (c.handler != nullptr) {
      EXPECT_EQ(TakeCommandLog(), Log{std::string(c.handler) + " X"}) << c.type;
      EXPECT_EQ(next, handlers_answer) << c.type;
    } else {
      EXPECT_EQ(TakeCommandLog(), Log{}) << c.type;
      EXPECT_EQ(next, after) << c.type;
    }
  }

  // The picture and sound handlers: each leaves its mark in the page state (VOI in the voice channel's
  // record) and answers the following command.
  struct Built {
    int type;
    int record;  // -1: the voice channel's record
    uint8_t state;
  } const built[] = {
      {2, kPageBackground, kBackgroundGrp}, {3, kPageBackground, kBackgroundChr}, {4, kPageCharacter, 1},
      {8, kPageMusic, 1},                   {14, -1, 0},                          {36, kPageLoopSound1, 1},
      {37, kPageLoopSound1, 2},             {38, kPageLoopSound1, 0},             {39, kPageLoopSound2, 1},
      {40, kPageLoopSound2, 2},             {41, kPageLoopSound2, 0},
  };
  for (const Built& b : built) {
    command->SetType(static_cast<CommandType>(b.type));
    // State 9 and the name "Y" are values no case expects, so a handler that leaves its record
    // alone fails the check.
    for (int record = 0; record < kPageStateCount; ++record) SetPageState(record, 9, "Y");
    g_SoundChannels[3] = SoundChannelRecord{};
    EXPECT_EQ(command->Execute(), after) << b.type;
    // There is no page state record to look at here. The name in channel 3, emptied just before
    // the command ran, shows that the handler did its work.
    if (b.record < 0) {
      EXPECT_STREQ(g_SoundChannels[3].name, "X") << b.type;
      continue;
    }
    // A state of 0 goes with an empty name: type 37 leaves state 2 and "X", while type 38 leaves
    // state 0 and nothing of the old "Y".
    EXPECT_EQ(g_PageState[b.record].state, b.state) << b.type;
    EXPECT_STREQ(g_PageState[b.record].name, b.state != 0 ? "X" : "") << b.type;
  }
  EXPECT_TRUE(TakeCommandLog().empty());
}

// Names are upper-cased on their way in: the text says `a` and `there`, and the lookups ask for
// "A" and "THERE". An assignment answers the next command, while a jump answers what FindLabel
// finds for its label.
TEST_F(GameScriptRun, ControlCommandsRunAsTheScriptLanguageRunsThem) {
  auto script = Compile(".pst a = 5\n.jmp there\nあ\n\n.lab there\n.jmp nowhere\n");
  ScriptCommand* pst = script->FirstCommand();
  ScriptCommand* jmp = pst->Execute();
  EXPECT_EQ(jmp, pst->NextCommand());
  EXPECT_EQ(GetValue("A", -1), 5);
  EXPECT_EQ(jmp->Execute(), script->FindLabel("THERE"));

  // The failing jump is the second command after the one FindLabel answers. The assertion on its
  // type guards this count against a change in the text.
  ScriptCommand* broken = script->FindLabel("THERE")->NextCommand()->NextCommand();
  ASSERT_EQ(broken->Type(), CommandType::JMP);
  try {
    broken->Execute();
    ADD_FAILURE() << "a missing label is an error";
  } catch (const TextScript::ScriptError2& error) {
    // The error names the jump's own line, and the label as it is stored, in upper case.
    EXPECT_EQ(error.line, broken->Line());
    EXPECT_STREQ(error.text, "ラベルが見つかりません。[NOWHERE]");
  }
  EXPECT_TRUE(TakeCommandLog().empty());
}

// Execute puts the line of the command it is running into an error that passes through it,
// whatever line the handler gave. Both error types are tried: the handler throws with the third
// command's line, and the first command's line has to come out. A whole run then has to turn the
// error into an ExceptionHandle and still take down what it had built.
TEST_F(GameScriptRun, AScriptErrorCarriesTheLineOfTheCommandExecutingAndEndsTheRunWithoutItsLastFrame) {
  auto script = Compile(".end1 a\n.end1 b\n.end1 c\n\n.lab a\n\n.lab b\n\n.lab c\n");
  ScriptCommand* first = script->FirstCommand();
  ScriptCommand* third = first->NextCommand()->NextCommand();
  ASSERT_EQ(third->Type(), CommandType::END1);
  // If both stood on one line, the checks below would pass even with the handler's line left in
  // the error.
  ASSERT_NE(third->Line(), first->Line());
  // A handler raises an error with another command's line, as a choice looking up the chosen one's label.
  SetHandlerDouble(CommandType::END1, [third](GameCommand&) -> ScriptCommand* {
    TextScript::ScriptError2 error;
    error.line = third->Line();
    std::strcpy(error.text, "ラベルの直前にページ区切りがありません");
    throw error;
  });
  try {
    script->FirstCommand()->Execute();
    ADD_FAILURE();
  } catch (const TextScript::ScriptError2& error) {
    EXPECT_EQ(error.line, first->Line());
  }
  SetHandlerDouble(CommandType::END1, [this, third](GameCommand&) -> ScriptCommand* {
    // The same double serves the bare Execute below, when there is no message box, and the later
    // run, when there is one to watch.
    if (g_MessageBox != nullptr) WatchMessageBox();
    throw TextScript::ScriptError{third->Line(), 5};
  });
  try {
    script->FirstCommand()->Execute();
    ADD_FAILURE();
  } catch (const TextScript::ScriptError& error) {
    EXPECT_EQ(error.line, first->Line());
    // Only the line is replaced; the code given by the handler stays.
    EXPECT_EQ(error.code, 5);
  }

  // Counted afresh, so that 0 at the end means the failed run had no frame at all. A run that ends
  // normally closes with one.
  frames_ = 0;
  try {
    script->Run(-1);
    ADD_FAILURE();
  } catch (const ExceptionHandle& error) {
    EXPECT_STREQ(error.source, "test.txt");
    EXPECT_EQ(error.line, first->Line());
  }
  EXPECT_EQ(g_LayerRoot, nullptr);
  EXPECT_EQ(g_WorkImage, nullptr);
  EXPECT_EQ(g_BackgroundSprite, nullptr);
  EXPECT_EQ(g_MessageBox, nullptr);
  EXPECT_TRUE(box_deleted_);
  EXPECT_EQ(g_Screen->LastChild(), nullptr) << "nothing of the run is left under the Screen";
  EXPECT_EQ(frames_, 0);
}

TEST_F(GameScriptRun, SfsKeepsEachSceneOnceUpperCased) {
  auto script = Compile(".sfs ABC\n.sfs abc\n.sfs Def\n.sfs abc\n");
  EXPECT_EQ(script->Run(-1), 0);
  // The four commands leave two entries, in the order of their first appearance. "ABC" and "abc"
  // count as the same scene because the comparison is made on the upper-cased name.
  EXPECT_EQ(script->ScenePlayFlags(), (std::vector<std::string>{"ABC", "DEF"}));
}

// The answer is 0 when the script ends or the player quits, 1 for a return to the title, and the
// slot index plus 2 for a load, so index 4 gives 6. The offset keeps slot 0 apart from the other
// two answers.
TEST_F(GameScriptRun, TheAnswerTellsHowTheRunEnded) {
  struct Case {
    int32_t menu_request;  // raised in the text line's frame; 0 none
    int32_t load_slot;
    bool quit;             // the close box confirmed instead
    int result;
  } const cases[] = {
      {0, 0, false, 0},             // the script's end
      {MENUREQ_TITLE, 0, false, 1},
      {MENUREQ_LOAD, 0, false, 2},  // slot index 0
      {MENUREQ_LOAD, 4, false, 6},
      {0, 0, true, 0},              // "Quit" ends the game quietly
  };
  for (const Case& c : cases) {
    auto script = Compile("あ\n.sfs x\nい\n");
    g_LoadSlot = c.load_slot;
    SetHandlerDouble(CommandType::MESSAGE, [this, &c](GameCommand& command) {
      // The request has to be raised before the frame is stepped, since it is the frame that acts
      // on it. The run then ends at this line, and the second one never reaches the log.
      g_MenuRequest = c.menu_request;
      if (c.quit) g_QuitRequest = 1;
      Post([] {});
      StepFrame();
      return command.NextCommand();
    });
    frames_ = 0;
    EXPECT_EQ(script->Run(-1), c.result) << c.menu_request << " " << c.load_slot;
    const bool ended_at_first_line = c.menu_request != 0 || c.quit;
    EXPECT_EQ(TakeCommandLog().size(), ended_at_first_line ? 1u : 2u) << "the lines";
    // In a run to the end, each of the two lines steps one frame and the close adds another, which
    // makes 3.
    EXPECT_EQ(frames_, ended_at_first_line ? 1 : 3) << "and one frame after the run";
    // Put back by hand, so that a case that quits leaves no request for a later run.
    g_QuitRequest = 0;
  }
}

// The state of the presentation is checked from inside the text line, the one moment when the run
// has built everything and taken nothing down. After Run the same globals have to be null again
// and the Screen without children.
TEST_F(GameScriptRun, ARunBuildsThePresentationAndTakesItDownWithOneFrame) {
  auto script = Compile("あ\n");
  // Skip mode, text flag and debug jump are set to values a run has to clear. Were they left at
  // their defaults, the checks in the handler would prove nothing.
  g_SkipMode = SkipModeWords{kSkipButton, 1};
  g_TextShown = 1;
  script->RequestDebugJump("LABEL");
  // Without this flag the test would pass even if the text line, and with it every check in the
  // handler, never ran.
  bool checked = false;
  SetHandlerDouble(CommandType::MESSAGE, [&](GameCommand& command) {
    checked = true;
    EXPECT_EQ(g_SkipMode.mode, kSkipOff);
    EXPECT_EQ(g_SkipMode.auto_advance, 0);
    EXPECT_EQ(g_TextShown, 0);
    EXPECT_EQ(script->DebugJumpRequest(), 0);
    // Only the request is cleared at the start; the label's text stays.
    EXPECT_STREQ(script->DebugJumpLabel(), "LABEL");

    EXPECT_EQ(g_Screen->LastChild(), g_LayerRoot);
    // The walk goes through the root's children beside the array of groups. A missing group fails
    // inside the loop, and one child too many leaves `child` non-null after it.
    Node* child = g_LayerRoot->FirstChild();
    for (Layer* group : g_LayerGroups) {
      EXPECT_EQ(child, group) << "the groups in index order";
      child = child != nullptr ? child->NextSibling() : nullptr;
    }
    EXPECT_EQ(child, nullptr);

    EXPECT_EQ(g_BackgroundSprite->Parent(), g_LayerGroups[0]);
    for (const Image* image : {static_cast<const Image*>(g_BackgroundSprite->GetImage()), static_cast<const Image*>(g_WorkImage)}) {
      EXPECT_EQ(image->Depth(), 32);
      EXPECT_EQ(image->GetWidth(), 800);
      EXPECT_EQ(image->GetHeight(), 600);
      EXPECT_EQ(PixelOf(image, 0, 0), 0u);
      EXPECT_EQ(PixelOf(image, 799, 599), 0u) << "black at full opacity";
    }
    // The composed flag isn't up, because an empty page gave the run no picture to compose.
    EXPECT_EQ(g_Transition, TRANSITION_FADED);
    EXPECT_EQ(g_MessageBox->Parent(), g_LayerGroups[23]);
    EXPECT_FALSE(g_MessageBox->IsVisible());
    WatchMessageBox();
    return command.NextCommand();
  });
  // Counted after Compile, so the script's own commands are already in the figure. The run has to
  // leave it unchanged, and deleting the script has to lower it.
  const size_t pool_before = CommandPoolInUse();
  frames_ = 0;
  EXPECT_EQ(script->Run(-1), 0);
  EXPECT_TRUE(checked);
  EXPECT_EQ(frames_, 1);
  EXPECT_EQ(g_LayerRoot, nullptr);
  for (Layer* group : g_LayerGroups) EXPECT_EQ(group, nullptr);
  EXPECT_EQ(g_BackgroundSprite, nullptr);
  EXPECT_EQ(g_WorkImage, nullptr);
  EXPECT_EQ(g_MessageBox, nullptr);
  EXPECT_TRUE(box_deleted_);
  EXPECT_EQ(g_Screen->LastChild(), nullptr);

  EXPECT_EQ(CommandPoolInUse(), pool_before) << "a run takes nothing from the command pool";
  script.reset();
  EXPECT_LT(CommandPoolInUse(), pool_before) << "the commands go back to it with the script";
}

// Each case fills the page state as a loaded game would and looks at the page when the first text
// line comes. None of the pictures exist, so each one looked for leaves a message box, and the
// texts of the boxes show which files a name stands for. The composed flag is still up at the line
// while the background is still black, so the composed picture hasn't been shown by then.
TEST_F(GameScriptRunWithSound, ARunRebuildsItsPageFromThePageStateAndShowsAComposedPictureOnlyAtItsFirstLine) {
  SoundFolder sounds;
  sounds.WriteSound("bgm/M01", 1000);
  sounds.WriteSound("se/S01", 1100);
  sounds.WriteSound("se/S02", 1200);
  struct Record {
    int record;
    uint8_t state;
    const char* name;
  };
  // In the third case the loop sound with the state for playing once stays silent, and only the
  // looping one starts again. "B000405" is looked for as two pictures, "B000400" and "B000005",
  // each keeping one of its last two numbers. In the fourth case "A010203" gives three: "H010000"
  // for the 01, "A000200" for the 02 and "A000003" for the 03.
  struct Case {
    std::vector<Record> page;
    Log playing;  // channels 0 to 3 at the text line
    Log boxes;    // the pictures composed, none of them there
    int32_t transition;
    uint32_t background;  // its pixel at the text line
  } const cases[] = {
      {{}, {"", "", "", ""}, {}, TRANSITION_FADED, 0x000000},
      {{{kPageBackground, kBackgroundWhite, ""}}, {"", "", "", ""}, {}, TRANSITION_FADED, 0xFFFFFF},
      {{{kPageMusic, 1, "M01"},
        {kPageLoopSound1, kLoopSoundOnce, "S01"},
        {kPageLoopSound2, kLoopSoundLooping, "S02"},
        {kPageBackground, kBackgroundGrp, "A010000"},
        {kPageCharacter, 1, "B000405"}},
       {"bgm/M01", "", "se/S02", ""},
       {"GRP:画像ファイル A010000 がありません。", "CHL:画像ファイル B000400 がありません。",
        "CHL:画像ファイル B000005 がありません。"},
       TRANSITION_FADED | TRANSITION_COMPOSED,
       0x000000},
      {{{kPageLoopSound1, kLoopSoundLooping, "S01"}, {kPageBackground, kBackgroundChr, "A010203"}},
       {"", "se/S01", "", ""},
       {"CHR:画像ファイル H010000 がありません。", "CHR:画像ファイル A000200 がありません。",
        "CHR:画像ファイル A000003 がありません。"},
       TRANSITION_FADED | TRANSITION_COMPOSED,
       0x000000},
      {{{kPageBackground, 9, "A010000"}}, {"", "", "", ""}, {}, TRANSITION_FADED, 0x000000},  // an unknown state: nothing
  };
  for (const Case& c : cases) {
    for (PageStateRecord& record : g_PageState) record = PageStateRecord{};
    for (const Record& r : c.page) SetPageState(r.record, r.state, r.name);
    auto script = Compile("あ\n");
    // No case expects -1 or the colour below, so a text line that never ran can't pass for a right
    // answer.
    int32_t transition = -1;
    uint32_t background = 0x12345678;
    Log playing;
    SetHandlerDouble(CommandType::MESSAGE, [&](GameCommand& command) {
      transition = g_Transition;
      background = PixelOf(g_BackgroundSprite->GetImage(), 400, 300);
      for (int channel = 0; channel < 4; ++channel) playing.push_back(sounds.Playing(channel));
      return command.NextCommand();
    });
    script->Run(-1);
    EXPECT_EQ(TakeCommandLog(), Log{"MESSAGE あ"});
    EXPECT_EQ(playing, c.playing);
    Log boxes;
    // Taking the boxes also empties the list, so each case sees only its own.
    for (const host::ShownMessageBox& box : host::TakeShownMessageBoxes()) boxes.push_back(box.text);
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(transition, c.transition);
    EXPECT_EQ(background, c.background);
  }
}

// The sound file has a name of 31 letters, the longest the record can give. It plays only if the
// reading takes the whole field and stops at its end: one letter more or less would name a file
// that isn't there.
TEST_F(GameScriptRunWithSound, APageStateNameIsReadNoFurtherThanItsRecord) {
  SoundFolder sounds;
  const std::string name(31, 'M');
  sounds.WriteSound("bgm/" + name, 1000);
  PageStateRecord& music = g_PageState[kPageMusic];
  music.state = 1;
  std::memset(music.name, 'M', sizeof music.name);  // no terminator, as a damaged save may leave it
  std::string playing;
  auto script = Compile("あ\n");
  SetHandlerDouble(CommandType::MESSAGE, [&](GameCommand& command) {
    playing = sounds.Playing(0);
    return command.NextCommand();
  });
  script->Run(-1);
  EXPECT_EQ(playing, "bgm/" + name);
}

// Thirty bytes stay whole and the 31st is dropped. After 29 letters, あ would begin at the 30th
// byte and end beyond the limit, so it goes as a whole and 29 bytes remain. An empty name is
// stored too, and the state is set with it.
TEST_F(GameScriptRun, PageStateNamesAreCutToThirtyBytesOnACharacterBoundary) {
  struct Case {
    std::string name, stored;
  } const cases[] = {
      {std::string(30, 'A'), std::string(30, 'A')},
      {std::string(31, 'A'), std::string(30, 'A')},
      {std::string(29, 'A') + "あ", std::string(29, 'A')},
      {"", ""},
  };
  for (const Case& c : cases) {
    SetPageState(kPageBackground, kBackgroundGrp, c.name.c_str());
    EXPECT_EQ(g_PageState[kPageBackground].name, c.stored);
    EXPECT_EQ(g_PageState[kPageBackground].state, kBackgroundGrp);
  }
}

// The final value of A tells which variables the page started from. In the first case the snapshot
// holds 1, and the page run twice gives 2 both times, where a step back without the snapshot would
// end at 3. In the second the run began with 10, so the repeated page ends at 11 and not 12.
TEST_F(GameScriptRun, AStepBackStartsTheCurrentPageAgainWithTheVariablesItBeganWith) {
  struct Case {
    const char* text;
    const char* stepping_line;  // the line whose first showing asks for the step back
    Log lines;
    int32_t a;  // A at the end
  } const cases[] = {
      // After a page break: the page's snapshot.
      {".pst a = 1\nあ0\n\n.pst a + 1\nあ1\n", "あ1", {"あ0", "あ1", "あ1"}, 2},
      // Before the first one: the variables the run began with (A was 10).
      {".pst a + 1\nあ0\n", "あ0", {"あ0", "あ0"}, 11},
  };
  for (const Case& c : cases) {
    auto script = Compile(c.text);
    g_Variables.Clear();
    g_Variables.SetInt("A", 10);
    g_PageVariables.Clear();
    // The run has to replace this with its own starting variables. If 99 survived, the step back
    // in the second case would end at 100.
    g_PageVariables.SetInt("A", 99);  // left from another game
    Log lines;
    bool stepped = false;
    SetHandlerDouble(CommandType::MESSAGE, [&](GameCommand& command) {
      lines.push_back(command.Arg(0));
      WatchMessageBox();
      // Only the first showing asks. The line comes again after the step back, and asking each
      // time would repeat the page without end.
      if (!stepped && lines.back() == c.stepping_line) {
        stepped = true;
        g_MenuRequest = MENUREQ_BACK;
        StepFrame();
      }
      return command.NextCommand();
    });
    // The page wait's last steps: the snapshot and the current page.
    SetHandlerDouble(CommandType::PAGE, [](GameCommand& command) {
      SavePageVariables();
      // Noted together with the snapshot, so that the page a step back returns to and the
      // variables it restores belong to each other.
      g_CurrentPage = command.Aux();
      return command.NextCommand();
    });
    EXPECT_EQ(script->Run(-1), 0) << c.text;
    EXPECT_EQ(lines, c.lines) << c.text;
    EXPECT_EQ(GetValue("A", -1), c.a) << c.text;
    EXPECT_TRUE(box_deleted_) << c.text;
  }
}

TEST_F(GameScriptRun, AMenuRequestTakenByTheRunsLastFrameIsKeptForTheNextFrame) {
  auto script = Compile("あ\n");
  SetHandlerDouble(CommandType::MESSAGE, [this](GameCommand& command) {
    // The request is only posted and no frame is stepped here, so the frame that closes the run is
    // the first to take it. The run has then already ended and answers 0, and the request must
    // wait for the next frame, which throws.
    Post([] { g_MenuRequest = MENUREQ_TITLE; });
    return command.NextCommand();
  });
  EXPECT_EQ(script->Run(-1), 0);
  EXPECT_EQ(g_MenuRequest, MENUREQ_TITLE);
  EXPECT_THROW(RunFrame(), ScriptException);
}

// Message 0x5000 closes the message box and 0x5001 loads a script. Any other number, such as 7,
// answers 0 and leaves the sound channels as they were.
TEST_F(GameScriptRun, CallbackClosesTheBoxAtOnceOrLoadsAScriptAndAnswersZeroToAnythingElse) {
  scripts_.Write("A.TXT", "text");
  GameScript script;
  std::strcpy(g_SoundChannels[0].name, "M01");
  std::strcpy(g_SoundChannels[3].name, "V01");

  EXPECT_EQ(script.Callback(7, 1, 2), 0);
  EXPECT_EQ(g_SoundChannels[0].name, std::string("M01")) << "nothing done";

  // The name goes in and the text comes back as addresses in integers. The text belongs to the
  // caller and has to be freed with delete[], as the unique_ptr does here.
  const std::unique_ptr<char[]> text(
      reinterpret_cast<char*>(script.Callback(0x5001, reinterpret_cast<intptr_t>("A.TXT"), 0)));
  EXPECT_STREQ(text.get(), "text");

  EXPECT_EQ(script.Callback(0x5000, 0, 0), 1) << "between runs: no box to close";
  EXPECT_TRUE(TakeCommandLog().empty());
  // Closing empties the names of the sound channels even when there is no box.
  for (const SoundChannelRecord& channel : g_SoundChannels) EXPECT_STREQ(channel.name, "");

  auto running = Compile("あ\n");
  bool closed = false;
  SetHandlerDouble(CommandType::MESSAGE, [&running, &closed](GameCommand& command) {
    g_MessageBox->Show();
    // Set to a known value so that a change made by the callback for closing at once shows up if
    // it isn't undone.
    g_MessageBox->openCloseMode = 1;
    EXPECT_EQ(running->Callback(0x5000, 0, 0), 1);
    closed = !g_MessageBox->IsVisible();
    EXPECT_EQ(g_MessageBox->openCloseMode, 1) << "the box's mode restored";
    return command.NextCommand();
  });
  running->Run(-1);
  EXPECT_TRUE(closed);
  EXPECT_EQ(TakeCommandLog(), (Log{"MESSAGE あ"}));
}

TEST_F(GameScriptRun, LoadScriptFileGivesTheWholeTextOrNamesTheMissingFile) {
  const std::string content = "あ\n.grp A010000\n";
  scripts_.Write("_START.TXT", content);
  scripts_.Write("EMPTY.TXT", "");
  const std::unique_ptr<char[]> text = LoadScriptFile("_START.TXT");
  EXPECT_EQ(std::string(text.get(), content.size()), content);
  // The terminator comes after the file's bytes and isn't part of them, so a reader can treat the
  // buffer as a C string.
  EXPECT_EQ(text[content.size()], '\0');

  // An empty file is refused with the same message as a missing one, so callers never get an empty
  // text.
  for (const char* name : {"MISSING.TXT", "EMPTY.TXT"}) {
    try {
      LoadScriptFile(name);
      ADD_FAILURE() << name;
    } catch (const ExceptionHandle& error) {
      EXPECT_STREQ(error.source, "script/scr_gui");
      EXPECT_EQ(error.type, 0);
      EXPECT_EQ(std::string(error.message), "Script: file not found '" + std::string(name) + "'");
    }
  }
}

TEST_F(GameScriptRun, CommandsAreGameCommandsOfTheCommandPoolOwnedOnlyOnceAppended) {
  // The script lives in the inner block, so its destructor has run before the last count. That
  // count has to be back at this figure, which covers the node inserted by hand as well as the
  // compiled ones.
  const size_t before = CommandPoolInUse();
  {
    GameScript script;
    ScriptCommand* command = script.NewNode();
    EXPECT_TRUE(BlockPool32.Owns(command));
    EXPECT_NE(dynamic_cast<GameCommand*>(command), nullptr);
    // A new node knows no script until Insert gives it one.
    EXPECT_EQ(command->Script(), nullptr);
    script.Insert(nullptr, command);
    EXPECT_EQ(command->Script(), &script);

    script.Compile("あ\n.grp A\n\n.lab x\n", "test.txt");
    // Walks the whole list, since Compile must make its nodes as GameCommands too, the kind the
    // script's handlers take.
    for (ScriptCommand* c = script.FirstCommand(); c != nullptr; c = c->NextCommand())
      EXPECT_NE(dynamic_cast<GameCommand*>(c), nullptr);
    EXPECT_GT(CommandPoolInUse(), before);
  }
  EXPECT_EQ(CommandPoolInUse(), before);
}

}  // namespace
