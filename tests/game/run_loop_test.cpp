#include "game/run_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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
#include "game/program_options.h"
#include "game/running_script.h"
#include "game/system_image.h"
#include "game/system_sounds.h"
#include "host/font_face.h"
#include "host/message_box.h"
#include "host/trace.h"
#include "platform/sound_manager.h"
#include "script/scr_gui/back_log.h"
#include "script/scr_gui/game_command.h"
#include "script/scr_gui/load_slot.h"
#include "script/scr_gui/save_file.h"
#include "script/scr_gui/seen_pictures.h"
#include "script/script_globals.h"
#include "script/variables.h"
#include "script/scr_gui/system_data.h"
#include "script/scr_gui/title_screen.h"
#include "script/script_exception.h"
#include "tests/game/command_doubles.h"
#include "tests/game/frame_driver.h"
#include "tests/game/frame_fixture.h"
#include "tests/game/game_data.h"
#include "tests/game/spine_doubles.h"
#include "tests/platform/pulled_sound.h"
#include "tests/support/current_dir.h"
#include "tests/support/temp_dir.h"

namespace {

using Log = std::vector<std::string>;

// The scripts mark the places they pass with ".fls <word>", a command whose handler is a logging double:
// the marks passed, in order.
Log Marks() {
  Log marks;
  for (const std::string& entry : TakeCommandLog())
    if (entry.rfind("FLS", 0) == 0) marks.push_back(entry.substr(4));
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
// files in "game" itself ("./") or beside it in "data" ("../data/"). The player clicks in every frame, which
// takes the brand logo away in three.
class RunLoop : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    driver_.Start();
    driver_.player = [](int, InputState& input) { input.pressed |= INPUT_LBUTTON; };
    ResetDoubles();
    ResetSpineDoubles();
    g_UseArchives = 0;
    g_SystemData = SystemData();
    root_ = std::make_unique<TempDir>();
    program_ = root_->MakeDir("game");
    cwd_ = std::make_unique<CurrentDir>(program_);
  }
  void TearDown() override {
    cwd_.reset();
    root_.reset();
    g_UseArchives = 0;
    g_MenuRequest = MENUREQ_NONE;
    ResetDoubles();
    ResetSpineDoubles();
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
  FrameDriver driver_{clock_, 10};
};

TEST_F(RunLoop, TheDataFolderAndTheArchivesFollowWhatIsThere) {
  struct Case {
    const char* what;
    std::function<void(RunLoop&)> layout;
    int use_archives;
    const char* seen;  // data folder, then the kinds of the script and sound archives; or the error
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
    Doubles().title_screen = [&seen] {
      const auto kind = [](Archive* archive) { return ArchiveGetFolder(archive) != nullptr ? "folder" : "pack"; };
      seen = g_DataDir + " " + kind(g_ScriptArchive) + " " + kind(g_SoundArchive);
      return 1;
    };
    const std::string error = Run();
    const Log marks = Marks();
    EXPECT_EQ(error.empty() ? seen + " " + (marks.empty() ? "" : marks[0]) : error, c.seen) << c.what;
  }
}

TEST_F(RunLoop, StartsUpInOrderAndTakesEverythingDownAfterTheLastGame) {
  Game(".fls P\n");
  int fonts = -1;
  Doubles().title_screen = [&fonts] {
    fonts = static_cast<int>(g_FontList->size());
    g_Variables.SetInt("KEPT", 1);
    g_PageVariables.SetInt("KEPT", 1);
    return 0;
  };
  host::TraceCapture trace;
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(TakeSpineLog(), Log{"TitleScreen"});
  EXPECT_EQ(Marks(), Log{});  // the title ended the program
  EXPECT_EQ(driver_.frames, 3);  // the logo's fade in, hold and fade out, each cut short by a click
  EXPECT_GE(fonts, 0);
  EXPECT_EQ(g_Variables.Count(), 0u);  // both tables emptied after the last game
  EXPECT_EQ(g_PageVariables.Count(), 0u);
  EXPECT_EQ(StartLines(trace), Log{"Initial Start\n"});
  EXPECT_TRUE(std::filesystem::is_directory("save"));
  EXPECT_TRUE(std::filesystem::is_regular_file("save00.dat"));  // the system data of the game
}

TEST_F(RunLoop, StartCodesLinkOneGameToTheNext) {
  // Save slot 5 resumes after the first page break. The first mark of a game may ask for a load from the
  // menu, as the player would.
  struct Case {
    const char* what;
    std::vector<int> titles;  // what the title answers, game after game
    int load_in_game;         // the list index the first game's first mark asks to load, or -1
    int title_screens;
    Log traces;
    Log texts;
  } const cases[] = {
      {"a script that ends by itself ends the program", {1}, -1, 1, {"Initial Start\n"}, {"A", "B"}},
      {"the title again", {-1, 0}, -1, 2, {"Initial Start\n", "Reset Start\n"}, {}},
      {"a save loaded from the title, within the same game", {6}, -1, 1, {"Initial Start\n"}, {"B"}},
      {"a save loaded during a game: the next game loads it without the title", {1}, 4, 1,
       {"Initial Start\n", "Load Start (number=4)\n"}, {"A", "B"}},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    Game(".fls A\n\n.fls B\n");
    root_->MakeDir("game/save");
    g_CurrentPage = 1;  // the page after the first break
    ASSERT_EQ(SaveToSlot(5, "five"), 1);
    size_t title = 0;
    Doubles().title_screen = [&] { return c.titles.at(title++); };
    int load = c.load_in_game;
    SetHandlerDouble(CommandType::FLS, [&load](GameCommand& command) -> ScriptCommand* {
      if (load < 0) return command.NextCommand();
      g_LoadSlot = load;
      g_MenuRequest = MENUREQ_LOAD;
      load = -1;
      RunFrame();  // throws the request
      return nullptr;
    });
    host::TraceCapture trace;
    EXPECT_EQ(Run(), "") << c.what;
    const Log spine = TakeSpineLog();
    EXPECT_EQ(std::count(spine.begin(), spine.end(), "TitleScreen"), c.title_screens) << c.what;
    EXPECT_EQ(StartLines(trace), c.traces) << c.what;
    EXPECT_EQ(Marks(), c.texts) << c.what;
  }
}

TEST_F(RunLoop, ANewGameSkipsThePrologueToItsLabelWhenAsked) {
  struct Case {
    const char* script;
    int32_t skip;
    Log commands;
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
    Doubles().title_screen = [&c] {
      g_PrologueSkip = c.skip;
      return 1;
    };
    EXPECT_EQ(Run(), "") << c.script;
    EXPECT_EQ(Marks(), c.commands) << c.script << " " << c.skip;
    EXPECT_EQ(g_PrologueSkip, 0);
  }
}

TEST_F(RunLoop, AGameThatSetsReprOffersThePrologueSkipFromThenOn) {
  Game(".pst repr = 1\n");
  Doubles().title_screen = [] { return 1; };
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(TestGameFlag(kPrologueSkipFlag), 1);
  EXPECT_EQ(g_SystemData.flags[SystemData::kFlagBytes - 1], 0x01);
}

TEST_F(RunLoop, ErrorsOfTheTitleAndTheScriptEndTheLoopAfterItsCleanUp) {
  struct Case {
    const char* what;
    const char* script;
    std::function<int()> title;
    const char* error;
  } const cases[] = {
      {"the quiet end in the title ends the program", ".fls A\n",
       [] () -> int { throw ExceptionHandle().SetSource("main", 297).Format(1, nullptr, "Quit"); }, ""},
      {"any other error of the title passes on", ".fls A\n",
       [] () -> int { throw ExceptionHandle().SetSource("title", 5).Format(0, nullptr, "broken"); },
       "0 title:5 broken"},
      {"a script that does not compile", ".jmp\n", [] { return 1; }, "0 _start.txt:"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    Game(c.script);
    Doubles().title_screen = c.title;
    host::TraceCapture trace;
    const std::string error = Run();
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << c.what;
    EXPECT_EQ(error.empty(), std::string(c.error).empty()) << c.what;
  }
}

TEST_F(RunLoop, AStepBackAskedForDuringTheLogoOnlyEndsIt) {
  Game(".fls A\n");
  driver_.player = [](int frame, InputState&) {
    if (frame == 1) g_MenuRequest = MENUREQ_BACK;  // Ctrl+Z, answered yes: the next frame throws it
  };
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(TakeSpineLog(), Log{"TitleScreen"});
  EXPECT_EQ(driver_.frames, 1);
}

TEST_F(RunLoop, AGameThatLeavesARecordInAPoolIsCaught) {
  Game(".fls A\n");
  void* leaked = nullptr;
  Doubles().title_screen = [&leaked] {
    leaked = BlockPool24.Alloc(1);
    return 0;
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
