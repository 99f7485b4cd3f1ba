/*
 * Checks that menu indices convert to the global speed and auto-wait values and back, then that
 * both choices survive being written to a settings file and read again as indices.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "game/game_settings.h"
#include "game/settings_file.h"
#include "script/scr_gui/message_speed.h"
#include "tests/support/temp_dir.h"

namespace {

class MessageSpeedMenu : public testing::Test {
 protected:
  // Both tests change these globals, so they are put back after each one, even a failed one.
  ~MessageSpeedMenu() override {
    g_MessageSpeed = 200;
    g_AutoWait = 600;
  }
};

TEST_F(MessageSpeedMenu, TheMenuIndicesMapToTheSpeedsAndBack) {
  const int32_t speeds[] = {0, 50, 200, 400};
  for (int index = 0; index < 4; ++index) {
    SetMessageSpeed(index);
    EXPECT_EQ(g_MessageSpeed, speeds[index]) << index;
    EXPECT_EQ(GetMessageSpeedIndex(), index);
  }
  const int32_t waits[] = {0, 1, 100, 600, 1000};
  for (int index = 0; index < 5; ++index) {
    SetAutoWait(index);
    EXPECT_EQ(g_AutoWait, waits[index]) << index;
    EXPECT_EQ(GetAutoWaitIndex(), index);
  }

  // An index outside the table changes nothing; a value outside it reads as normal.
  SetMessageSpeed(4);
  SetMessageSpeed(-1);
  // Still the value from the loop's last pass, index 3.
  EXPECT_EQ(g_MessageSpeed, 400);
  SetAutoWait(5);
  EXPECT_EQ(g_AutoWait, 1000);
  g_MessageSpeed = 100;
  g_AutoWait = 5;
  EXPECT_EQ(GetMessageSpeedIndex(), 2);
  EXPECT_EQ(GetAutoWaitIndex(), 3);
}

TEST_F(MessageSpeedMenu, TheSlowSpeedAndAnOddAutoWaitSurviveARestart) {
  const TempDir dir;
  const std::string ini = dir.File("sorvind.ini");
  SetMessageSpeed(3);
  g_AutoWait = 5;  // only possible before a setter ran
  WriteSettings(ini.c_str());

  // Overwritten so that the 400 expected below can only come from the file.
  g_MessageSpeed = 200;
  ReadSettings(ini.c_str());
  SetMessageSpeed(g_MessageWait);
  SetAutoWait(g_MessageSkip);
  EXPECT_EQ(g_MessageSpeed, 400);
  EXPECT_EQ(g_AutoWait, 600) << "written back as index 3";
  // The destructor does not reset these; 2 and 3 are the indices of 200 and 600.
  g_MessageWait = 2;
  g_MessageSkip = 3;
  g_Settings = GameSettings{};
}

}  // namespace
