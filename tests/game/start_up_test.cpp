/*
 * Runs the whole program through WinMain, without a desktop, on a temporary folder with packs, and
 * checks what a run shows, logs and leaves behind. The fixture prepares the folder and arranges a
 * look in the first frame. Start sets the command line and returns when the program has ended;
 * during that call Look copies the live state into seen_, because display, screen and window are
 * gone afterwards. Tests with several cases call TearDown and SetUp themselves between runs, since
 * settings, faults and doubles are program-wide. The last test calls the DirectX version probe
 * directly.
 */
#include "game/win_main.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/exception_handle.h"
#include "dxdraw/display.h"
#include "game/directx_version.h"
#include "game/display_objects.h"
#include "game/frame_requests.h"
#include "game/game_settings.h"
#include "game/main_window_globals.h"
#include "game/program_options.h"
#include "game/program_paths.h"
#include "graphics/screen.h"
#include "host/command_line.h"
#include "host/display_device.h"
#include "host/input_device.h"
#include "host/message_box.h"
#include "host/sound_device.h"
#include "host/trace.h"
#include "host/window.h"
#include "host/window_events.h"
#include "platform/sound_manager.h"
#include "platform/sound_settings.h"
#include "resources/program_resources.h"
#include "script/scr_gui/system_data.h"
#include "tests/game/command_doubles.h"
#include "tests/game/game_data.h"
#include "tests/game/spine_doubles.h"
#include "tests/game/spine_state.h"
#include "tests/support/current_dir.h"
#include "tests/support/temp_dir.h"

namespace {

using Log = std::vector<std::string>;

// What the running program looks like from the title screen.
struct Seen {
  // Stays false when a run ends before its first frame; the other fields then keep start values
  // such as -1 or 0 popups, which no expected result of a completed look matches.
  bool looked = false;
  bool windowed = false;
  bool menu_attached = false;
  int popups = 0;
  std::string draw_speed;  // the checked item
  std::string message_speed;
  std::string auto_wait;
  int skip_setting = -1;
  int skip_countdown = -1;
  int sound = -1;
  std::string current_folder;
  host::Rect client;  // on the desktop
  uint32_t style = 0;
};

// The program started on its folder as the player would, headless: the packs beside it, sound on a
// device without output; the player looks at it in its first frame and closes it.
class StartUp : public testing::Test {
 protected:
  // Also called by the tests themselves between cases, so it has to work again on the same folder,
  // where the packs are simply written anew.
  void SetUp() override {
    ResetDoubles();
    ResetSpineDoubles();
    host::SetSoundOutput(host::SoundOutput::kPulled);
    SoundSetManualThread(true);
    host::ReportApplicationActivation(true);
    host::TakeShownMessageBoxes();
    program_ = dir_.MakeDir("game");
    WriteSystemPack(dir_, "game/");
    WriteScriptPacks(dir_, "game/", "あ\n");
    // Has to follow ResetSpineDoubles, which would clear the hook that starts the look.
    LookThenCloseAtTheFirstFrame([this] { Look(); });
  }
  // Undoes what a run or a case changed in program-wide state. The files in dir_ stay, so a
  // settings file from one case is still there in the next unless it is overwritten.
  void TearDown() override {
    host::OverrideCommandLine(nullptr);
    host::ResetDisplayFaults();
    host::FailInputDevices(0);
    SoundSetManualThread(false);
    host::SetSoundOutput(host::SoundOutput::kSystem);
    ResetSettingsAndOptions();
    // The look set this to 1 to confirm the closing; left so, it would still stand as a given
    // answer in the next run.
    g_QuitRequest = 0;
    g_SystemData = SystemData();
    ResetDoubles();
    ResetSpineDoubles();
  }

  // Starts the program with these arguments after its path; answers its exit code.
  int Start(const std::string& arguments = "") {
    // Only the path is quoted. The arguments follow after one space just as given, so a string
    // with several options stays several arguments.
    const std::string line = host::QuoteArgument(program_ + "/sorvind") + (arguments.empty() ? "" : " " + arguments);
    host::OverrideCommandLine(line.c_str());
    return WinMain(&module_, nullptr, "", 1);
  }
  // Replaces the whole file. Callers end each line with "\r\n" themselves; an empty string leaves
  // the section header alone, so every setting takes its default.
  void Settings(const std::string& lines) { dir_.Write("game/sorvind.ini", "[SORVIND]\r\n" + lines); }
  std::string SettingsText() const {
    // Binary mode keeps the "\r\n" pairs for the comparisons. A missing file reads as an empty
    // string.
    std::ifstream in(dir_.File("game/sorvind.ini"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Called from the task in the first frame, in the middle of WinMain: the globals it follows are
  // null before and after the run.
  void Look() {
    seen_.looked = true;
    seen_.windowed = g_Display->IsWindowed();
    seen_.menu_attached = host::GetMenu(g_WindowHandle) == g_Menu;
    seen_.popups = host::GetMenuItemCount(g_Menu);
    seen_.draw_speed = CheckedAmong(40004, 40009);
    seen_.message_speed = CheckedAmong(40017, 40020);
    seen_.auto_wait = CheckedAmong(40021, 40025);
    seen_.skip_setting = g_Screen->SkipSetting();
    seen_.skip_countdown = g_Screen->SkipCountdown();
    seen_.sound = SoundIsEnabled();
    seen_.current_folder = std::filesystem::current_path().string();
    seen_.client = host::GetWindowRect(g_WindowHandle);
    seen_.style = host::GetWindowStyle(g_WindowHandle);
  }

  TempDir dir_;
  CurrentDir keep_{std::filesystem::current_path().string()};
  std::string program_;
  host::Module module_{ProgramResourceText()};
  Seen seen_;
};

TEST_F(StartUp, ANormalRunGoesThroughTheSystemInOrderAndWritesTheSettingsBack) {
  host::TraceCapture trace;
  EXPECT_EQ(Start(), 0);
  // Comparing the complete log also shows that neither the flag dialog nor the debug window was
  // opened.
  EXPECT_EQ(TakeSpineLog(), (Log{"ApplyBgmVolume 1", "ApplyVoiceVolume 1", "ApplySeVolume 1", "SetMessageSpeed 2",
                                 "SetAutoWait 3"}));
  // The version is printed in hexadecimal: 800 is the 0x800 that DetectDirectXVersion answers.
  EXPECT_EQ(trace.Lines().at(0), "DirectX=800\n");
  EXPECT_EQ(TakeBoxes(), Log{});
  EXPECT_TRUE(seen_.windowed);
  EXPECT_TRUE(seen_.menu_attached);
  EXPECT_EQ(seen_.popups, 2);  // no debug popup without a debug option
  EXPECT_EQ(seen_.sound, 1);
  EXPECT_EQ(seen_.current_folder, program_);
  const host::Rect desktop = host::DesktopRect();
  // Half of the 800 by 600 client area is taken from the desktop's middle: a 1920 by 1080 desktop
  // gives left 960 - 400 = 560 and top 540 - 300 = 240.
  const int left = (desktop.left + desktop.right) / 2 - 400;
  const int top = (desktop.top + desktop.bottom) / 2 - 300;
  EXPECT_EQ(seen_.client.left, left);
  EXPECT_EQ(seen_.client.top, top);
  EXPECT_EQ(seen_.client.right, left + 800);
  EXPECT_EQ(seen_.client.bottom, top + 600);
  // 0x10000000 visible + 0x00C00000 caption + 0x00080000 system menu + 0x00020000 minimise box.
  EXPECT_EQ(seen_.style, 0x10CA0000u);  // visible, caption, system menu, minimise box
  // The settings file is the program's folder and "\sorvind.ini": two separators in a row.
  EXPECT_EQ(g_IniPath, program_ + "/\\sorvind.ini");
  // The file did not exist before this run, so these are the defaults. The whole text is compared:
  // a new key, another order or another line end changes the result.
  EXPECT_EQ(SettingsText(),
            "[SORVIND]\r\nFullScreen=0\r\nDisplaySpeed=0\r\nTextSkip1=1\r\nTextSkip2=1\r\nBaseColor=64,64,240,160\r\n"
            "FontName=ＭＳ 明朝\r\nEnableVoice=1\r\nEnableBgm=1\r\nEnableSe=1\r\nMainVolume=50\r\nBgmVolume=50\r\n"
            "VoiceVolume=50\r\nSeVolume=50\r\nSkipFrame=1\r\nRefreshRate=0\r\nSoundFreq=0\r\nSoundPriority=0\r\n"
            "StreamSize=4\r\nMessageWait=2\r\nMessageSkip=3\r\n");
  // Everything it made is gone again.
  EXPECT_EQ(g_Display, nullptr);
  EXPECT_EQ(g_RootNode, nullptr);
  EXPECT_EQ(g_Screen, nullptr);
  EXPECT_EQ(g_WindowHandle, nullptr);
  EXPECT_EQ(SoundIsEnabled(), 0);
  EXPECT_FALSE(host::WindowClassInUse("SORVIND"));
}

// Each row gives a settings file and arguments with the state they lead to. The message speed item
// is 40020 less MessageWait: 2 checks 40018, 0 checks 40020 and 3 checks 40017. For the auto wait,
// MessageSkip 3 checks 40023 and 1 checks 40025. A SkipFrame of n from 1 up skips n - 1 frames, so
// 16 gives 15.
TEST_F(StartUp, TheSettingsAndOptionsShapeTheWindowTheMenuAndTheScreen) {
  struct Case {
    const char* settings;
    const char* arguments;
    bool windowed;
    int popups;
    const char* draw_speed;
    int skip;  // the frames skipped between two painted ones
    const char* message_speed;
    const char* auto_wait;
    int sound;
    const char* full_screen_after;
  } const cases[] = {
      {"", "", true, 2, "40004", 0, "40018", "40023", 1, "0"},
      {"SkipFrame=3\r\n", "", true, 2, "40004", 2, "40018", "40023", 1, "0"},  // "通常", every third frame
      {"SkipFrame=16\r\n", "", true, 2, "40008", 15, "40018", "40023", 1, "0"},
      {"SkipFrame=0\r\n", "", true, 2, "40009", 1, "40018", "40023", 1, "0"},  // automatic: every second frame
      {"MessageWait=0\r\nMessageSkip=0\r\n", "", true, 2, "40004", 0, "40020", "", 1, "0"},  // 40021 has no item
      {"MessageWait=3\r\nMessageSkip=1\r\n", "", true, 2, "40004", 0, "40017", "40025", 1, "0"},
      {"FullScreen=1\r\n", "", false, 2, "40004", 0, "40018", "40023", 1, "1"},
      {"FullScreen=1\r\nOptions=-W -S\r\n", "", true, 2, "40004", 0, "40018", "40023", 0, "0"},
      {"", "-d2", true, 3, "40004", 0, "40018", "40023", 1, "0"},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.settings) + c.arguments;
    // The framework has already called SetUp before the first case and calls TearDown after the
    // last, so this pair keeps the calls balanced.
    TearDown();
    SetUp();
    Settings(c.settings);
    // Without this, a run that never reached its first frame would be judged by the values of the
    // case before.
    seen_ = Seen();
    EXPECT_EQ(Start(c.arguments), 0) << what;
    EXPECT_EQ(seen_.windowed, c.windowed) << what;
    EXPECT_EQ(seen_.menu_attached, c.windowed) << what;  // full screen detaches it
    EXPECT_EQ(seen_.popups, c.popups) << what;
    EXPECT_EQ(seen_.draw_speed, c.draw_speed) << what;
    EXPECT_EQ(seen_.skip_setting, c.skip) << what;
    EXPECT_EQ(seen_.skip_countdown, c.skip) << what;
    EXPECT_EQ(seen_.message_speed, c.message_speed) << what;
    EXPECT_EQ(seen_.auto_wait, c.auto_wait) << what;
    EXPECT_EQ(seen_.sound, c.sound) << what;
    // The mode actually used is written back, not the one read: with FullScreen=1 and the option
    // -W the file ends up with 0. The line ends on both sides make the whole line match.
    EXPECT_NE(SettingsText().find(std::string("\r\nFullScreen=") + c.full_screen_after + "\r\n"), std::string::npos)
        << what;
    if (std::string(c.settings).find("Options") != std::string::npos) {
      // Options from the settings file land at the end of the command line; " -W -S" is six
      // characters long.
      EXPECT_EQ(g_CommandLine.substr(g_CommandLine.size() - 6), " -W -S") << what;
    }
  }
}

// A device that fails is an orderly end: the exit code is 0 and the settings are still written,
// unlike after an exception.
TEST_F(StartUp, FailingDevicesEndTheRunWithTheirBoxBeforeAnyGame) {
  struct Case {
    const char* what;
    std::function<void()> fault;
    Log boxes;
  } const cases[] = {
      {"no display device: DirectX is taken as missing", [] { host::FailDisplayCall(host::DisplayCall::Create, 1); },
       {"エラー: このゲームをプレイするには DirectX7か、それ以上のバーションをインストールする必要があります。"}},
      {"the display does not start", [] { host::FailDisplayCall(host::DisplayCall::Clipper, 1); },
       {"DirectDraw Initialize: CreateClipper FAILED", "エラー: ディスプレイの初期化に失敗しました。"}},
      {"the input does not start", [] { host::FailInputDevices(0x80004005); }, {}},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    // Set after SetUp and not before, because TearDown lifts the faults.
    c.fault();
    EXPECT_EQ(Start(), 0) << c.what;
    const Log boxes = TakeBoxes();
    // Compares just as many boxes as the case lists and accepts more after them; the minimum keeps
    // the range valid when fewer were shown. A case with an empty list leaves the boxes open.
    EXPECT_EQ(Log(boxes.begin(), boxes.begin() + std::min(boxes.size(), c.boxes.size())), c.boxes) << c.what;
    // An empty log means that start-up ended before it applied the sound switches.
    EXPECT_EQ(TakeSpineLog(), Log{}) << c.what;
    EXPECT_EQ(g_Display, nullptr) << c.what;
    EXPECT_EQ(g_RootNode, nullptr) << c.what;
    EXPECT_NE(SettingsText().find("\r\nFullScreen=0\r\n"), std::string::npos) << c.what;
  }
}

TEST_F(StartUp, AnErrorOutsideTheRunLoopEndsTheProgramWithItsBoxAndTheSettingsUnwritten) {
  struct Case {
    int type;
    Log boxes;
  } const cases[] = {
      {0, {"Sorvind Exception Error: Type: 0\r\nSource: volume\r\nLine: 7\r\nPtr: " + [] {
             // How "%p" prints a null pointer depends on the C library, so the expected text is
             // made by the same conversion.
             char pointer[32];
             std::snprintf(pointer, sizeof pointer, "%p", static_cast<const void*>(nullptr));
             return std::string(pointer);
           }() + "\r\nMessage: broken"}},
      {1, {}},  // quietly
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    const int type = c.type;
    // Takes the place of the hook from SetUp, so no look is arranged. The throw comes out of
    // start-up, ahead of the first frame; type 0 is reported in a box and type 1 ends the program
    // silently, both with exit code 1.
    Doubles().apply_bgm_volume = [type](int) {
      throw ExceptionHandle().SetSource("volume", 7).Format(type, nullptr, "broken");
    };
    EXPECT_EQ(Start(), 1) << c.type;
    EXPECT_EQ(TakeBoxes(), c.boxes) << c.type;
    // The folder is shared by both cases, so a file written in the first would still be found in
    // the second.
    EXPECT_FALSE(std::filesystem::exists(dir_.File("game/sorvind.ini"))) << c.type;
    EXPECT_FALSE(host::WindowClassInUse("SORVIND")) << c.type;
  }
}

TEST_F(StartUp, PacksMadeWithAnotherScrambleTableOpenWithTheTableOfTheSettingsFile) {
  // The scramble table is program-wide and TearDown does not restore it, so the test keeps a copy
  // and puts it back at its end.
  const ArchiveScrambleTable built_in = GetArchiveScramble();
  PackOptions options;
  options.scramble = true;
  // XOR with a value other than zero changes every byte it touches, so entry24 and names differ
  // throughout from the table that the options start with.
  for (uint8_t& byte : options.table.entry24) byte ^= 0x5A;
  for (uint8_t& byte : options.table.names) byte ^= 0xA5;
  // Overwrites the packs that SetUp made with the default options.
  WriteSystemPack(dir_, "game/", options);
  WriteScriptPacks(dir_, "game/", "あ\n", options);
  {
    host::TraceCapture quiet;
    EXPECT_EQ(Start(), 0);
  }
  EXPECT_FALSE(seen_.looked) << "the packs do not open: the program ends before its first frame";
  // The packs stay as they are; the setting alone makes the second run reach its first frame.
  Settings("ArchiveScramble=" + ScrambleSettingOf(options.table) + "\r\n");
  EXPECT_EQ(Start(), 0);
  EXPECT_TRUE(seen_.looked);
  SetArchiveScramble(built_in);
}

TEST_F(StartUp, ASecondInstanceEndsAtOnce) {
  host::WindowClassInfo info;
  info.procedure = host::DefWindowProc;
  info.class_name = "SORVIND";
  host::RegisterWindowClass(info);
  // Class and window both exist before Start, as if another copy of the program were running. The
  // new one then answers 0 without touching sound or settings.
  const host::WindowHandle first =
      host::CreateWindowEx(0, "SORVIND", "first", 0, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Start(), 0);
  EXPECT_EQ(TakeSpineLog(), Log{});
  EXPECT_FALSE(std::filesystem::exists(dir_.File("game/sorvind.ini")));
  host::DestroyWindow(first);
}

// The probe gives up at the first call that fails, so each failing row expects 0 and exactly one
// line of trace.
TEST(DirectXVersion, AnswersAsDirectX8UnlessTheDisplayDeviceFails) {
  struct Case {
    host::DisplayCall call;
    int version;
    const char* trace;
  } const cases[] = {
      {host::DisplayCall::Create, 0, "Couldn't create DDraw\r\n"},
      {host::DisplayCall::NormalLevel, 0, "Couldn't Set coop level\r\n"},
      {host::DisplayCall::PrimarySurface, 0, "Couldn't CreateSurface\r\n"},
      {host::DisplayCall::Clipper, 0x800, ""},  // not part of the probe
  };
  for (const Case& c : cases) {
    host::FailDisplayCall(c.call, host::display_result::kFailed);
    host::TraceCapture trace;
    EXPECT_EQ(DetectDirectXVersion(), c.version) << c.trace;
    EXPECT_EQ(trace.Text(), c.trace);
    // Lifted within the loop, so that each row meets its own fault alone and the check after the
    // loop meets none.
    host::ResetDisplayFaults();
  }
  EXPECT_EQ(DetectDirectXVersion(), 0x800);
}

}  // namespace
