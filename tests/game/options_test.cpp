#include <gtest/gtest.h>

#include <string>

#include "game/game_settings.h"
#include "game/main_window.h"
#include "game/program_options.h"
#include "game/program_paths.h"
#include "tests/support/temp_dir.h"

namespace {

// The option globals as "selectdriver archives debug nommx sound fullscreen".
std::string Flags() {
  return std::to_string(g_SelectDriver) + " " + std::to_string(g_UseArchives) + " " + std::to_string(g_DebugMode) +
         " " + std::to_string(g_NoMmx) + " " + std::to_string(g_SoundEnabled) + " " +
         std::to_string(g_Settings.full_screen);
}

class Options : public testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override {
    Reset();
    g_Settings.full_screen = 0;
    g_ProgramDir.clear();
  }
  static void Reset() {
    g_SelectDriver = g_UseArchives = g_NoMmx = 0;
    g_DebugMode = 7;  // every parse starts it at 0
    g_SoundEnabled = 1;
    g_Settings.full_screen = 1;
  }
};

TEST_F(Options, EachOptionLetterInEitherCaseSetsItsFlag) {
  struct Case {
    const char* line;
    const char* flags;
  } const cases[] = {
      {"sorvind", "0 0 0 0 1 1"},
      {"sorvind -W", "0 0 0 0 1 0"},  // windowed whatever the settings file said
      {"sorvind -w -s", "0 0 0 0 0 0"},
      {"sorvind -A -m", "0 1 0 1 1 1"},
      {"sorvind -D", "0 0 1 0 1 1"},
      {"sorvind -d2", "0 0 2 0 1 1"},
      {"sorvind -dx", "0 0 1 0 1 1"},
      {"sorvind -Debug2", "0 0 1 0 1 1"},  // only the character right after the letter counts
      {"sorvind -D2 -D", "0 0 1 0 1 1"},   // the last one wins
      {"sorvind --seldriver", "1 0 0 0 1 1"},
      {"sorvind --SelDriver", "1 0 0 0 1 1"},
      {"sorvind --seldrivers", "0 0 0 0 1 1"},
      {"sorvind -seldriver", "0 0 0 0 0 1"},  // one hyphen: the letter S
      {"sorvind -x - -- later -W", "0 0 0 0 1 0"},
  };
  for (const Case& c : cases) {
    Reset();
    MainWindow::ParseOptions(c.line);
    EXPECT_EQ(Flags(), c.flags) << c.line;
  }
}

TEST_F(Options, AResponseFileActsAsTypedOptions) {
  TempDir dir;
  const std::string file = dir.Write("options.txt", "-W\r\n-d2\r\n");
  MainWindow::ParseOptions(("sorvind @" + file).c_str());
  EXPECT_EQ(Flags(), "0 0 2 0 1 0");
}

TEST_F(Options, TheFirstTokenWithoutAHyphenGivesTheProgramsDriveAndFolder) {
  struct Case {
    const char* line;
    const char* folder;
  } const cases[] = {
      {"\"C:\\Program Files\\Sorvind\\sorvind.exe\" -W", "C:\\Program Files\\Sorvind\\"},
      {"-W /opt/sorvind/bin/sorvind other/place/x", "/opt/sorvind/bin/"},
      {"D:\\ソフト\\sorvind.exe", "D:\\ソフト\\"},  // the "\" of a double-byte character does not count
      {"sorvind.exe", ""},  // the settings file is then looked for in the root
  };
  for (const Case& c : cases) {
    g_ProgramDir = "unchanged";
    MainWindow::GetProgramPath(c.line);
    EXPECT_EQ(g_ProgramDir, c.folder) << c.line;
    g_ProgramDir = "unchanged";
    MainWindow::ParseOptions(c.line);
    EXPECT_EQ(g_ProgramDir, c.folder) << c.line;
  }
  g_ProgramDir = "unchanged";
  MainWindow::GetProgramPath("-W -S");
  EXPECT_EQ(g_ProgramDir, "unchanged");
}

}  // namespace
