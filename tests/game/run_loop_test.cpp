#include "game/run_loop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/archive_folder.h"
#include "core/archive_loading.h"
#include "core/block_pools.h"
#include "core/exception_handle.h"
#include "game/archives.h"
#include "game/data_dir.h"
#include "game/font_list.h"
#include "game/frame_requests.h"
#include "game/frame_step.h"
#include "game/main_window_globals.h"
#include "game/program_options.h"
#include "game/running_script.h"
#include "game/system_image.h"
#include "game/system_sounds.h"
#include "host/font_face.h"
#include "host/message_box.h"
#include "host/trace.h"
#include "platform/sound_manager.h"
#include "resources/program_resources.h"
#include "script/scr_gui/back_log.h"
#include "script/scr_gui/game_command.h"
#include "script/scr_gui/game_script.h"
#include "script/scr_gui/load_slot.h"
#include "script/scr_gui/presentation.h"
#include "script/scr_gui/save_file.h"
#include "script/scr_gui/seen_pictures.h"
#include "script/scr_gui/system_data.h"
#include "script/scr_gui/title_screen.h"
#include "script/script_globals.h"
#include "script/variables.h"
#include "tests/game/dialog_doubles.h"
#include "tests/game/frame_driver.h"
#include "tests/game/frame_fixture.h"
#include "tests/game/game_data.h"
#include "tests/game/spine_doubles.h"
#include "tests/platform/pulled_sound.h"
#include "tests/support/current_dir.h"
#include "tests/support/temp_dir.h"

namespace {

using Log = std::vector<std::string>;

// The title's buttons, in its menu column at (528, 304): button i at 48 × i below, 248 × 40.
enum TitleButton { kStart = 1, kLoad = 2, kQuit = 5 };

// The scripts mark the places they pass with ".fls <word>": no flash (the word is no variable), one frame.
// The marks passed, in order, as the frames of the running game saw them.
Log passed_marks;

void NoteMark() {
  if (g_GameScript == nullptr || g_LayerRoot == nullptr) return;  // between runs
  const ScriptCommand* const command = g_GameScript->CurrentCommand();
  if (command != nullptr && command->Type() == CommandType::FLS) passed_marks.push_back(command->Arg(0));
}

Log Marks() {
  Log marks;
  marks.swap(passed_marks);
  return marks;
}

// The trace lines that start a game.
Log StartLines(const host::TraceCapture& trace) {
  Log lines;
  for (const std::string& line : trace.Lines())
    if (line.find("Start") != std::string::npos) lines.push_back(line);
  return lines;
}

// The data of a game in a folder of its own, the program's folder ("game") current: the packs or loose
// files in "game" itself ("./") or beside it in "data" ("../data/"). The player holds the pointer over one
// of the title's buttons and clicks in every frame: the brand logo goes in three frames, and every title
// answers that button once its fade-in is over.
class RunLoop : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    ResetSpineDoubles();
    ResetDialogDoubles();
    g_UseArchives = 0;
    g_SystemData = SystemData();
    menu_ = host::LoadMenu(&module_, 110);
    g_Menu = menu_;
    root_ = std::make_unique<TempDir>();
    program_ = root_->MakeDir("game");
    cwd_ = std::make_unique<CurrentDir>(program_);
    driver_.frames = 0;
    driver_.Start();
    passed_marks.clear();
    driver_.player = [this](int frame, InputState& input) {
      NoteMark();
      input.mouse_x = 528 + 124;
      input.mouse_y = 304 + 48 * button_ + 20;
      input.pressed |= INPUT_LBUTTON;
      if (on_frame) on_frame(frame);
    };
  }
  void TearDown() override {
    cwd_.reset();
    root_.reset();
    on_frame = nullptr;
    button_ = kStart;
    g_Menu = nullptr;
    host::DestroyMenu(menu_);
    g_UseArchives = 0;
    g_MenuRequest = MENUREQ_NONE;
    g_QuitRequest = 0;
    ResetSpineDoubles();
    ResetDialogDoubles();
    FrameFixture::TearDown();
  }

 public:
  // "game/" or "data/"
  void SystemPack(const std::string& where) { WriteSystemPack(*root_, where); }
  void ScriptPacks(const std::string& where, const std::string& script = ".fls P\n") {
    WriteScriptPacks(*root_, where, script);
  }
  void LooseScripts(const std::string& where, const std::string& script = ".fls L\n", bool sound_folder = true) {
    WriteLooseScripts(*root_, where, script, sound_folder);
  }
  // The usual game: the packs in the program's folder.
  void Game(const std::string& script) {
    SystemPack("game/");
    ScriptPacks("game/", script);
  }

  // Runs the loop; answers the error that ended it ("" when none), and checks that it left nothing open.
  std::string Run() {
    std::string error;
    try {
      RunGameLoop();
    } catch (const ExceptionHandle& e) {
      error = std::to_string(e.type) + " " + e.source + ":" + std::to_string(e.line) + " " + e.message;
    }
    EXPECT_EQ(g_SystemArchive, nullptr);
    EXPECT_EQ(g_ScriptArchive, nullptr);
    EXPECT_EQ(g_SoundArchive, nullptr);
    EXPECT_EQ(g_SystemImage, nullptr);
    EXPECT_EQ(g_FontList, nullptr);
    EXPECT_EQ(g_GameScript, nullptr);
    EXPECT_TRUE(g_BackLog.empty());
    EXPECT_EQ(g_SeenPictures, nullptr);
    return error;
  }

  std::unique_ptr<TempDir> root_;
  std::string program_;
  std::unique_ptr<CurrentDir> cwd_;
  host::Module module_{ProgramResourceText()};
  host::MenuHandle menu_ = nullptr;
  FrameDriver driver_{clock_, 10};
  int button_ = kStart;
  // Runs in every frame after the player's input.
  std::function<void(int frame)> on_frame;
};

TEST_F(RunLoop, TheDataFolderAndTheArchivesFollowWhatIsThere) {
  struct Case {
    const char* what;
    std::function<void(RunLoop&)> layout;
    int use_archives;
    const char* seen;  // the data folder, the kinds of the script and sound archives, the mark; or the error
  } const cases[] = {
      {"the packs beside the program", [](RunLoop& t) { t.Game(".fls P\n"); }, 0, "./ pack pack P"},
      {"system.saf here: ../data/ is never looked at",
       [](RunLoop& t) {
         t.SystemPack("game/");
         t.ScriptPacks("data/");
       },
       0, "1 main:490 データがありません。"},
      {"everything in ../data/",
       [](RunLoop& t) {
         t.SystemPack("data/");
         t.ScriptPacks("data/");
       },
       0, "../data/ pack pack P"},
      {"loose scripts beside the packs",
       [](RunLoop& t) {
         t.Game(".fls P\n");
         t.LooseScripts("game/");
       },
       0, "./ folder folder L"},
      {"loose scripts and -A: the packs",
       [](RunLoop& t) {
         t.Game(".fls P\n");
         t.LooseScripts("game/");
       },
       1, "./ pack pack P"},
      {"loose scripts and -A without packs",
       [](RunLoop& t) {
         t.SystemPack("game/");
         t.LooseScripts("game/");
       },
       1, "1 main:490 データがありません。"},
      {"loose scripts without their sound folder: still a folder archive",
       [](RunLoop& t) {
         t.SystemPack("game/");
         t.LooseScripts("game/", ".fls L\n", false);
       },
       0, "./ folder folder L"},
      {"a system.saf that is no pack",
       [](RunLoop& t) {
         t.root_->Write("game/system.saf", "not a pack");
         t.ScriptPacks("game/");
       },
       0, "1 main:490 データがありません。"},
      {"nothing at all", [](RunLoop&) {}, 0, "1 main:490 データがありません。"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    c.layout(*this);
    g_UseArchives = c.use_archives;
    std::string seen;
    on_frame = [&seen](int frame) {
      if (frame != 1) return;
      const auto kind = [](Archive* archive) { return ArchiveGetFolder(archive) != nullptr ? "folder" : "pack"; };
      seen = g_DataDir + " " + kind(g_ScriptArchive) + " " + kind(g_SoundArchive);
    };
    const std::string error = Run();
    const Log marks = Marks();
    EXPECT_EQ(error.empty() ? seen + " " + (marks.empty() ? "" : marks[0]) : error, c.seen) << c.what;
  }
}

TEST_F(RunLoop, StartsUpInOrderAndTakesEverythingDownAfterTheLastGame) {
  Game(".fls P\n");
  button_ = kQuit;
  int fonts = -1;
  Log grey;
  on_frame = [&](int frame) {
    if (frame == 1) {  // the logo
      fonts = static_cast<int>(g_FontList->size());
      for (const uint32_t id : {40003u, 40010u, 40011u, 40013u, 40027u, 40028u, 40029u})
        if (!host::IsMenuCommandEnabled(g_Menu, id)) grey.push_back(std::to_string(id));
      g_Variables.SetInt("KEPT", 1);
      g_PageVariables.SetInt("KEPT", 1);
    }
  };
  host::TraceCapture trace;
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(Marks(), Log{});  // the title ended the program
  EXPECT_GE(fonts, 0);
  // Between games the scenario commands are grey, while the logo shows the settings too.
  EXPECT_EQ(grey, (Log{"40003", "40010", "40011", "40013", "40027", "40028", "40029"}));
  for (const uint32_t id : {40027u, 40028u, 40029u}) EXPECT_TRUE(host::IsMenuCommandEnabled(g_Menu, id)) << id;
  EXPECT_TRUE(host::IsMenuCommandEnabled(g_Menu, 40003));  // the game began: its title is on
  EXPECT_FALSE(host::IsMenuCommandEnabled(g_Menu, 40011));  // the title never let it go further
  EXPECT_EQ(g_Variables.Count(), 0u);  // both tables emptied after the last game
  EXPECT_EQ(g_PageVariables.Count(), 0u);
  EXPECT_EQ(StartLines(trace), Log{"Initial Start\n"});
  EXPECT_TRUE(std::filesystem::is_directory("save"));
  EXPECT_TRUE(std::filesystem::is_regular_file("save00.dat"));  // the system data of the game
}

TEST_F(RunLoop, StartCodesLinkOneGameToTheNext) {
  // Save slot 5 resumes after the first page break.
  struct Case {
    const char* what;
    int button;        // what the player chooses at the title
    int title_request;  // a menu request while the first title fades in, or none
    int load_in_game;   // the list index the first game's first mark asks to load, or -1
    Log traces;
    Log marks;
  } const cases[] = {
      {"a script that ends by itself ends the program", kStart, MENUREQ_NONE, -1, {"Initial Start\n"}, {"A", "B"}},
      {"the title again", kQuit, MENUREQ_TITLE, -1, {"Initial Start\n", "Reset Start\n"}, {}},
      {"a save loaded from the title, within the same game", kLoad, MENUREQ_NONE, -1, {"Initial Start\n"}, {"B"}},
      {"a save loaded during a game: the next game loads it without the title", kStart, MENUREQ_NONE, 4,
       {"Initial Start\n", "Load Start (number=4)\n"}, {"A", "B"}},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    Game(".fls A\n\n.fls B\n");
    root_->MakeDir("game/save");
    g_CurrentPage = 1;  // the page after the first break
    ASSERT_EQ(SaveToSlot(5, "five"), 1);
    button_ = c.button;
    QueueDialogAnswer(4);  // the load dialog's choice: list index 4, save file number 5
    const int request = c.title_request;
    int load = c.load_in_game;
    on_frame = [request, &load](int frame) {
      if (frame == 10) g_MenuRequest = request;  // the logo took three frames
      // At the first mark, the load asked for from the menu: the next frame takes it.
      if (load >= 0 && !passed_marks.empty()) {
        g_LoadSlot = load;
        g_MenuRequest = MENUREQ_LOAD;
        load = -1;
      }
    };
    host::TraceCapture trace;
    EXPECT_EQ(Run(), "") << c.what;
    EXPECT_EQ(StartLines(trace), c.traces) << c.what;
    EXPECT_EQ(Marks(), c.marks) << c.what;
  }
}

TEST_F(RunLoop, ANewGameSkipsThePrologueToItsLabelWhenAsked) {
  struct Case {
    const char* script;
    int answer;  // to the title's question whether to skip
    Log marks;
  } const cases[] = {
      {".fls A\n\n.lab PRSK\n.fls B\n", 0, {"A", "B"}},
      {".fls A\n\n.lab PRSK\n.fls B\n", 1, {"B"}},
      {".fls A\n\n.lab OTHER\n.fls B\n", 1, {"A", "B"}},  // no label: from the beginning
      {".lab PRSK\n.fls B\n", 1, {"B"}},  // no page break in front of it: from the beginning
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    Game(c.script);
    // A finished prologue is in the system data: the title asks.
    SetGameFlag(kPrologueSkipFlag);
    GameScript().WriteSystemData();
    QueueDialogAnswer(c.answer);
    EXPECT_EQ(Run(), "") << c.script;
    EXPECT_EQ(TakeDialogLog(), Log{"YesNoBox プロローグをスキップしますか？"}) << c.script;
    EXPECT_EQ(Marks(), c.marks) << c.script << " " << c.answer;
    EXPECT_EQ(g_PrologueSkip, 0);
  }
}

TEST_F(RunLoop, AGameThatSetsReprOffersThePrologueSkipFromThenOn) {
  Game(".pst repr = 1\n");
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(TestGameFlag(kPrologueSkipFlag), 1);
  EXPECT_EQ(g_SystemData.flags[SystemData::kFlagBytes - 1], 0x01);
}

TEST_F(RunLoop, ErrorsOfTheTitleAndTheScriptEndTheLoopAfterItsCleanUp) {
  struct Case {
    const char* what;
    std::function<void(RunLoop&)> layout;
    bool quit;  // the close box confirmed during the title
    const char* error;
  } const cases[] = {
      {"the close box during the title ends the program quietly", [](RunLoop& t) { t.Game(".fls A\n"); }, true,
       ""},
      {"a title without its picture",
       [](RunLoop& t) {
         t.SystemPack("game/");
         t.LooseScripts("game/");
         std::filesystem::remove(t.root_->File("game/script/data/title/title.bmp"));
       },
       false, "0 script/scr_gui:"},
      {"a script that does not compile", [](RunLoop& t) { t.Game(".jmp\n"); }, false, "0 _start.txt:"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    c.layout(*this);
    const bool quit = c.quit;
    on_frame = [quit](int frame) {
      if (!quit || frame != 10) return;
      g_QuitRequest = 1;
      host::PostMessage(g_WindowHandle, host::msg::kChar, 'q', 0);  // the next message dispatched ends it
    };
    host::TraceCapture trace;
    const std::string error = Run();
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << c.what;
    EXPECT_EQ(error.empty(), std::string(c.error).empty()) << c.what << " " << error;
    EXPECT_EQ(Marks(), Log{}) << c.what;
  }
}

TEST_F(RunLoop, AStepBackAskedForDuringTheLogoOnlyEndsIt) {
  Game(".fls A\n");
  on_frame = [](int frame) {
    if (frame == 1) g_MenuRequest = MENUREQ_BACK;  // Ctrl+Z, answered yes: the next frame throws it
  };
  host::TraceCapture trace;
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(StartLines(trace), Log{"Initial Start\n"});
  EXPECT_EQ(Marks(), Log{"A"});
}

TEST_F(RunLoop, AGameThatLeavesARecordInAPoolIsCaught) {
  Game(".fls A\n");
  void* leaked = nullptr;
  on_frame = [&leaked](int frame) {
    if (frame == 1) leaked = BlockPool24.Alloc(1);
  };
  host::TakeShownMessageBoxes();
  EXPECT_EQ(Run().substr(0, 7), "0 misc:");  // the box's Abort
  BlockPool24.Free(leaked);
  const std::vector<host::ShownMessageBox> boxes = host::TakeShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Assert(alloc_size == 0);\nFile main, line 596.");
}

class SystemSounds : public PulledSound {};

TEST_F(SystemSounds, AreLoadedIntoTheFirstTwoSlots) {
  TempDir dir;
  WriteSystemPack(dir, "");
  g_SystemArchive = CreateArchive(dir.File("system.saf").c_str());
  ASSERT_NE(g_SystemArchive, nullptr);
  EXPECT_EQ(SoundPlay(-1, 0, 0), -1);
  LoadSystemSounds();
  EXPECT_NE(SoundPlay(-1, 0, 0), -1);
  EXPECT_NE(SoundPlay(-1, 1, 0), -1);
  EXPECT_EQ(SoundPlay(-1, 2, 0), -1);
  CloseArchive(g_SystemArchive);
  g_SystemArchive = nullptr;
}

TEST(FontList, KeepsFixedPitchShiftJisTrueTypeFacesThatAreNotVertical) {
  struct Case {
    host::FontFace face;
    int type;
    bool kept;
  } const cases[] = {
      {{"ＭＳ ゴシック", "ＭＳ ゴシック", 128, 1, 4}, 4, true},
      {{"@ＭＳ ゴシック", "@ＭＳ ゴシック", 128, 1, 4}, 4, false},
      {{"ＭＳ Ｐゴシック", "ＭＳ Ｐゴシック", 128, 2, 4}, 4, false},
      {{"Courier", "Courier", 0, 1, 4}, 4, false},
      {{"Raster", "Raster", 128, 1, 1}, 1, false},
      {{"ＭＳ 明朝", "ＭＳ 明朝", 128, 0x31, 4}, 4, true},  // the family in the high bits
      {{"ＭＳ ゴシック", "ＭＳ ゴシック", 128, 1, 4}, 4, true},   // listed again
  };
  g_FontList = std::make_unique<std::vector<std::string>>();
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    EXPECT_EQ(EnumFontProc(c.face, c.type, 0), 1);
    if (c.kept) expected.push_back(c.face.fullName);
  }
  EXPECT_EQ(*g_FontList, expected);
  g_FontList.reset();
}

}  // namespace
