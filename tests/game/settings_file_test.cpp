/*
 * Writes small settings files into a temporary folder, runs the game's settings reader and writer
 * on them, and compares the global settings, or the bytes left on disk, with what is expected. The
 * settings live in globals that outlast a test, so the fixture resets them after each one, and the
 * table test also does so between rows. Reading fills the globals and returns the Options text.
 * The scramble table has a reader of its own and is put back by the test that changes it.
 */
#include "game/settings_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/archive_scramble.h"
#include "game/frame_requests.h"
#include "game/game_settings.h"
#include "platform/sound_settings.h"
#include "script/scr_gui/message_speed.h"
#include "tests/game/spine_doubles.h"
#include "tests/game/spine_state.h"
#include "host/trace.h"
#include "tests/support/temp_dir.h"

namespace {

std::string Num(int value) { return std::to_string(value); }

std::string Colour() {
  return Num(g_Settings.base_red) + "," + Num(g_Settings.base_green) + "," + Num(g_Settings.base_blue) + "," +
         Num(g_Settings.base_alpha);
}

// Every setting as the file would hold it, in the order of the file.
std::string AllSettings() {
  return Num(g_Settings.full_screen) + " " + Num(g_Settings.display_speed) + " " + Num(g_Settings.text_skip1) + " " +
         Num(g_Settings.text_skip2) + " " + Colour() + " " + g_Settings.font_name + " " +
         Num(g_Settings.enable_voice) + " " + Num(g_Settings.enable_bgm) + " " + Num(g_Settings.enable_se) + " " +
         Num(g_Settings.main_volume) + " " + Num(g_Settings.bgm_volume) + " " + Num(g_Settings.voice_volume) + " " +
         Num(g_Settings.se_volume) + " " + Num(g_DrawSpeed) + " " + Num(g_RefreshRate) + " " + Num(g_SoundFreq) +
         " " + Num(g_SoundPriority) + " " + Num(g_StreamSize) + " " + Num(g_MessageWait) + " " + Num(g_MessageSkip);
}

// In the order of AllSettings: after the four volumes of 50 come draw speed 1, refresh rate 0,
// sound frequency 0, priority 0, stream size 4, message wait 2 and message skip 3.
constexpr const char* kDefaults = "0 0 1 1 64,64,240,160 ＭＳ 明朝 1 1 1 50 50 50 50 1 0 0 0 4 2 3";

class SettingsFile : public testing::Test {
 protected:
  void SetUp() override { ResetSpineDoubles(); }
  void TearDown() override { ResetSettingsAndOptions(); }

  // Reads a file of the section holding these lines; answers "Options".
  std::string Read(const std::string& lines) {
    // Only the section header is added here, so the caller ends its own lines with \r\n.
    dir_.Write("sorvind.ini", "[SORVIND]\r\n" + lines);
    return ReadSettings(Path().c_str());
  }
  std::string Path() const { return dir_.File("sorvind.ini"); }
  std::string FileText() const {
    // Binary mode keeps each \r\n as it stands on disk; the expected texts spell them out.
    std::ifstream in(Path(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  TempDir dir_;
};

TEST_F(SettingsFile, EachKeyIsParsedAsItsRowSaysAndAnEmptyValueCountsAsTheDefault) {
  // The value is a function because it has to be fetched after the row's file is read. 300 is 256
  // + 44, so a byte keeps 44, and -1 becomes 255 in a colour part. Negative numbers differ by key:
  // EnableVoice=-3 and MainVolume=-5 give 0 although their defaults are 1 and 50, while
  // SkipFrame=-1 and StreamSize=-2 fall back to the defaults 1 and 4.
  struct Case {
    const char* line;
    std::function<std::string()> value;
    const char* expected;
  } const cases[] = {
      {"FullScreen=1", [] { return Num(g_Settings.full_screen); }, "1"},
      {"FullScreen=2", [] { return Num(g_Settings.full_screen); }, "0"},  // the default: windowed
      {"FullScreen=", [] { return Num(g_Settings.full_screen); }, "0"},
      {"FullScreen=01", [] { return Num(g_Settings.full_screen); }, "0"},  // only "1" is full screen
      {"DisplaySpeed=300", [] { return Num(g_Settings.display_speed); }, "44"},  // the low 8 bits
      {"DisplaySpeed=fast", [] { return Num(g_Settings.display_speed); }, "0"},
      {"TextSkip1=0", [] { return Num(g_Settings.text_skip1); }, "0"},
      {"TextSkip2=", [] { return Num(g_Settings.text_skip2); }, "1"},
      {"BaseColor=1,2,3,4", Colour, "1,2,3,4"},
      {"BaseColor=300,-1,0,7", Colour, "44,255,0,7"},
      {"BaseColor=10,20", Colour, "10,20,240,160"},  // what the text does not give stays the default's
      {"BaseColor=", Colour, "64,64,240,160"},
      {"FontName=ＭＳ ゴシック", [] { return std::string(g_Settings.font_name); }, "ＭＳ ゴシック"},
      // 32 bytes of double-byte characters are cut to 30: the 31st byte would split one.
      {"FontName=ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐ", [] { return std::string(g_Settings.font_name); },
       "ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏ"},
      {"FontName=", [] { return std::string(g_Settings.font_name); }, "ＭＳ 明朝"},
      {"EnableVoice=-3", [] { return Num(g_Settings.enable_voice); }, "0"},
      {"EnableBgm=2", [] { return Num(g_Settings.enable_bgm); }, "2"},
      {"EnableSe=", [] { return Num(g_Settings.enable_se); }, "1"},
      {"MainVolume=-5", [] { return Num(g_Settings.main_volume); }, "0"},
      {"MainVolume=", [] { return Num(g_Settings.main_volume); }, "50"},
      {"SeVolume=100", [] { return Num(g_Settings.se_volume); }, "100"},
      {"SkipFrame=-1", [] { return Num(g_DrawSpeed); }, "1"},
      {"SkipFrame=0", [] { return Num(g_DrawSpeed); }, "0"},
      {"SkipFrame=3", [] { return Num(g_DrawSpeed); }, "3"},
      {"RefreshRate=-60", [] { return Num(g_RefreshRate); }, "0"},
      {"RefreshRate=75", [] { return Num(g_RefreshRate); }, "75"},
      {"SoundFreq=2", [] { return Num(g_SoundFreq); }, "2"},
      {"SoundPriority=99999999999", [] { return Num(g_SoundPriority); }, "2147483647"},
      {"StreamSize=-2", [] { return Num(g_StreamSize); }, "4"},
      {"StreamSize=9", [] { return Num(g_StreamSize); }, "9"},
      {"MessageWait=-1", [] { return Num(g_MessageWait); }, "2"},
      {"MessageWait=3", [] { return Num(g_MessageWait); }, "3"},
      {"MessageWait=7", [] { return Num(g_MessageWait); }, "2"},  // past the menu: the default
      {"MessageSkip=0", [] { return Num(g_MessageSkip); }, "0"},
      {"MessageSkip=5", [] { return Num(g_MessageSkip); }, "3"},
  };
  for (const Case& c : cases) {
    // The reset between rows keeps the value one row read from passing for the result of the next.
    TearDown();
    Read(std::string(c.line) + "\r\n");
    EXPECT_EQ(c.value(), c.expected) << c.line;
  }
}

TEST_F(SettingsFile, WithoutAFileEverySettingTakesItsDefaultAndNoOptionsAreAdded) {
  // These three start away from their defaults, so the comparison holds only if a missing file
  // makes ReadSettings store the defaults rather than leave the globals alone.
  g_Settings.full_screen = 1;
  g_Settings.main_volume = 7;
  g_DrawSpeed = 16;
  EXPECT_EQ(ReadSettings(dir_.File("absent.ini").c_str()), "");
  EXPECT_EQ(AllSettings(), kDefaults);
  // Options is handed back as text and belongs to none of the settings in AllSettings.
  EXPECT_EQ(Read("Options=-W -S\r\n"), "-W -S");
}

TEST_F(SettingsFile, TheTwentySettingsAreWrittenBackInOrderAndReadAgainAsTheyWere) {
  // The file begins with a comment, an Options line and an outdated FullScreen. The first two have
  // to survive the writing, FullScreen is replaced where it stands, and the keys not yet there
  // follow it.
  dir_.Write("sorvind.ini", "; kept\r\n[SORVIND]\r\nOptions=-D\r\nFullScreen=2\r\n");
  g_Settings.full_screen = 1;  // not what is written: the display's final state is
  // Written as 1, not 5, and so read back as 1 further down.
  g_Settings.display_speed = 5;
  g_Settings.text_skip1 = 0;
  g_Settings.base_red = 1;
  g_Settings.base_green = 2;
  g_Settings.base_blue = 3;
  g_Settings.base_alpha = 4;
  std::snprintf(g_Settings.font_name, sizeof g_Settings.font_name, "%s", "ＭＳ ゴシック");
  g_Settings.enable_bgm = 0;
  g_Settings.voice_volume = 100;
  g_DrawSpeed = 0;
  g_RefreshRate = 75;
  g_SoundFreq = 1;
  g_SoundPriority = 1;
  g_StreamSize = 2;
  SetMessageSpeed(3);  // slow: its index 3 survives a restart
  SetAutoWait(0);
  // This decides the FullScreen line: 0 here writes FullScreen=1.
  g_WindowedAtExit = 0;
  WriteSettings(Path().c_str());
  // Comparing the whole text checks the order of the keys and the untouched lines along with the
  // values.
  EXPECT_EQ(FileText(),
            "; kept\r\n[SORVIND]\r\nOptions=-D\r\nFullScreen=1\r\nDisplaySpeed=1\r\nTextSkip1=0\r\nTextSkip2=1\r\n"
            "BaseColor=1,2,3,4\r\nFontName=ＭＳ ゴシック\r\nEnableVoice=1\r\nEnableBgm=0\r\nEnableSe=1\r\n"
            "MainVolume=50\r\nBgmVolume=50\r\nVoiceVolume=100\r\nSeVolume=50\r\nSkipFrame=0\r\nRefreshRate=75\r\n"
            "SoundFreq=1\r\nSoundPriority=1\r\nStreamSize=2\r\nMessageWait=3\r\nMessageSkip=0\r\n");

  // Moved away from what was written, so that the values compared next have to come from the file.
  g_Settings = GameSettings();
  g_DrawSpeed = 1;
  EXPECT_EQ(ReadSettings(Path().c_str()), "-D");
  EXPECT_EQ(AllSettings(), "1 1 0 1 1,2,3,4 ＭＳ ゴシック 1 0 1 50 50 100 50 0 75 1 1 2 3 0");

  // g_Settings.full_screen is 1 from the reading above, yet 0 is written, which shows that the
  // state at exit wins over the setting.
  g_WindowedAtExit = 1;  // the display ended windowed, or never started
  WriteSettings(Path().c_str());
  // The line breaks on both sides make the match cover the entire line.
  EXPECT_NE(FileText().find("\r\nFullScreen=0\r\n"), std::string::npos);
}

TEST_F(SettingsFile, TheScrambleTableOfThePacksComesFromItsKeyOnlyWhenTheKeyGivesAllOfIt) {
  // Kept for two uses: each row starts from it, and it is put back afterwards because the table is
  // global.
  const ArchiveScrambleTable built_in = GetArchiveScramble();
  ArchiveScrambleTable mine;
  for (size_t i = 0; i < sizeof mine.names; ++i) mine.names[i] = static_cast<uint8_t>(i * 7 + 1);
  // 0xAB gives the text letter digits, so the upper-case copy really differs; 0x0F needs its
  // leading zero to be written for the length to come out right.
  mine.entry24[0] = 0xAB;
  mine.entry16[15] = 0x0F;
  const std::string hex = ScrambleSettingOf(mine);
  // Two digits for each byte: 272 digits stand for 136 bytes. The rows below cut and extend the
  // text relative to this length.
  ASSERT_EQ(hex.size(), 272u);
  std::string upper = hex;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The rows with an x and with a space still have 272 characters, so they are refused for a
  // character that is no hex digit, not for their length.
  struct Case {
    std::string value;
    bool taken;
  } const cases[] = {
      {hex, true},
      {upper, true},
      {"", false},
      {hex.substr(1), false},   // a digit short
      {hex + "0", false},       // a digit too many
      {"x" + hex.substr(1), false},
      {hex.substr(0, 100) + " " + hex.substr(101), false},
  };
  for (const Case& c : cases) {
    // Without this a table taken by an earlier row would still be in place, and a refused value
    // could not be told from an accepted one.
    SetArchiveScramble(built_in);
    dir_.Write("sorvind.ini", "[SORVIND]\r\nArchiveScramble=" + c.value + "\r\n");
    // Started after the file is written, so that it covers the reading. A non-empty value that is
    // refused leaves a trace message; an accepted or an empty one leaves none.
    host::TraceCapture trace;
    ReadArchiveScramble(Path().c_str());
    EXPECT_EQ(ScrambleSettingOf(GetArchiveScramble()), c.taken ? hex : ScrambleSettingOf(built_in)) << c.value;
    EXPECT_EQ(trace.Text().empty(), c.taken || c.value.empty()) << c.value;
  }
  SetArchiveScramble(built_in);
  // A missing file leaves the table as it is, just as an empty value does.
  ReadArchiveScramble(dir_.File("absent.ini").c_str());
  EXPECT_EQ(ScrambleSettingOf(GetArchiveScramble()), ScrambleSettingOf(built_in));
  WriteSettings(Path().c_str());  // only read: its line stays as it was
  // The last row's refused value is still in the file, and writing the settings has to leave even
  // such a line alone.
  EXPECT_NE(FileText().find("\r\nArchiveScramble=" + std::string(cases[6].value) + "\r\n"), std::string::npos);
}

}  // namespace
