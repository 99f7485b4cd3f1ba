/*
 * Executes END, END1, END2, TOF and SED from tiny scripts and checks the endings frame by frame. A
 * task linked by the fixture runs after each frame is drawn and notes the ending picture, the
 * black cover and the music's volume; equal neighbours are then folded into stretches and compared
 * with computed ones. A frame takes 10 ms, so durations turn into frame counts, and driver.player
 * supplies the input of each frame. Endings leave by an exception and leave their cover behind,
 * which tests running several endings destroy before the next.
 */
#include "script/scr_gui/ending_commands.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/act.h"
#include "core/archive_folder.h"
#include "core/exception_handle.h"
#include "game/archives.h"
#include "game/frame_requests.h"
#include "game/frame_step.h"
#include "game/game_settings.h"
#include "game/main_window_globals.h"
#include "graphics/image.h"
#include "graphics/layer.h"
#include "graphics/sprite.h"
#include "host/clock.h"
#include "host/menu.h"
#include "platform/sound_manager.h"
#include "platform/streaming.h"
#include "script/scr_gui/game_script.h"
#include "script/scr_gui/presentation.h"
#include "script/scr_gui/sound_commands.h"
#include "script/scr_gui/system_config.h"
#include "script/scr_gui/system_data.h"
#include "script/script_command.h"
#include "script/script_exception.h"
#include "script/script_globals.h"
#include "script/variables.h"
#include "tests/game/presentation_fixture.h"
#include "tests/game/sound_fixture.h"
#include "tests/graphics/image_pixels.h"
#include "tests/graphics/picture_bytes.h"
#include "tests/platform/pulled_sound.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr uint32_t kPictures[] = {0x102030, 0x405060, 0x708090};  // ed01, ed02, ed03
constexpr int32_t kNoMusic = 1;  // no volume: the music channel is idle

// What a frame showed, read after it was drawn.
struct Frame {
  uint32_t time = 0;
  uint32_t picture = 0;  // the colour of the ending picture on the screen, 0 without one
  int level = -1;        // its level, -1 without one
  int cover = -1;        // the level of the black cover of the endings, -1 without one
  int32_t music = kNoMusic;
};

// Consecutive frames that showed the same picture at the same level: {picture, level, frames}.
struct Stretch {
  uint32_t picture;
  int level;
  int frames;
  bool operator==(const Stretch& other) const {
    return picture == other.picture && level == other.level && frames == other.frames;
  }
};

void PrintTo(const Stretch& s, std::ostream* out) { *out << std::hex << s.picture << std::dec << "@" << s.level << "×" << s.frames; }

// The stretches of a picture shown for hold_ms: faded in by 16, held, faded out by 16. The last frames of
// the fade-in and the first of the fade-out hold too.
void AddPicture(std::vector<Stretch>& out, uint32_t picture, int hold_ms) {
  // The fade-in shows 0, 16, ..., 240, which is 16 frames, and the next step is capped at 255. A
  // hold of 5000 ms then makes 1 + 500 + 1 = 502 frames at 255. The fade-out starts from 255 - 16
  // = 239 and reaches 15 after 15 frames, before the single frame at 0.
  for (int level = 0; level < 255; level += 16) out.push_back({picture, level, 1});
  out.push_back({picture, 255, 1 + hold_ms / 10 + 1});
  for (int level = 239; level > 0; level -= 16) out.push_back({picture, level, 1});
  out.push_back({picture, 0, 1});
}

class Ending : public PulledSoundOn<PresentationTest> {
 protected:
  void SetUp() override {
    PulledSoundOn<PresentationTest>::SetUp();
    sounds_.emplace();
    sounds_->WriteSound("bgm/M01", 1000);
    g_Settings.bgm_volume = 100;  // level 25, which the fade's steps of 0.625 take down exactly
    for (int i = 0; i < 3; ++i) WritePicture(i + 1, kPictures[i]);
    g_ScriptArchive = pictures_archive_ = CreateFolderArchive(pictures_.Path().c_str());
    // The number of pictures the ending shows, ed01 onwards; 0 means none.
    g_EndingCredits = 3;
    // The task carries the fixture as its data, which is how the static AfterDraw finds where to
    // put its frames.
    LinkACT(15, MakeACT(AfterDraw, this));
  }
  void TearDown() override {
    g_EndingCredits = 0;
    // The global is cleared before the archive is released, so it never points to a released one.
    g_ScriptArchive = nullptr;
    pictures_archive_->Release();
    sounds_.reset();
    PulledSoundOn<PresentationTest>::TearDown();
  }

  void WritePicture(int number, uint32_t colour) {
    // One colour fills the whole bitmap, so reading pixel (0, 0) later is enough to tell which
    // picture is shown.
    pictures_.Write("ed0" + std::to_string(number) + ".bmp",
                    MakeBmp(BmpSpec(4, 4, 32), [colour](int, int) { return 0xFF000000u | colour; }));
  }

  // Compiles the text and executes its first command, as a run reaches it.
  ScriptCommand* Execute(const std::string& text) {
    // Replaces the script of the previous call, so a command answered earlier is no longer valid.
    // The script is a member because tests compare the answer with its commands after the return.
    script_.emplace();
    script_->Compile(text.c_str(), "test.txt");
    return script_->FirstCommand()->Execute();
  }

  // The ending picture's sprite: on the Screen after the layer tree.
  Sprite* Slide() const {
    // Without an ending picture the layer root is the last child, and the answer is null.
    Node* const last = screen_->LastChild();
    return last != g_LayerRoot ? dynamic_cast<Sprite*>(last) : nullptr;
  }
  Sprite* Cover() const {
    // The cover is added behind the message box in the same group, so as long as the box is last
    // there is no cover.
    Node* const last = g_LayerGroups[kMessageGroup]->LastChild();
    return last != static_cast<Node*>(g_MessageBox) ? dynamic_cast<Sprite*>(last) : nullptr;
  }
  int ScreenChildren() const {
    int count = 0;
    screen_->ForEachChild([&count](Node*) { ++count; });
    return count;
  }

  std::vector<Stretch> PictureStretches() const {
    std::vector<Stretch> out;
    for (const Frame& f : frames_) {
      if (!out.empty() && out.back().picture == f.picture && out.back().level == f.level) {
        ++out.back().frames;
      } else {
        out.push_back({f.picture, f.level, 1});
      }
    }
    return out;
  }
  std::vector<Stretch> CoverStretches() const {
    std::vector<Stretch> out;
    for (const Frame& f : frames_) {
      if (!out.empty() && out.back().level == f.cover) {
        ++out.back().frames;
      } else {
        // The picture is left 0 here, as in CoverFade, since Stretch compares it too.
        out.push_back({0, f.cover, 1});
      }
    }
    return out;
  }
  // The music's volume shown by the frame drawn at that time.
  int32_t MusicAt(uint32_t time) const {
    for (const Frame& f : frames_)
      if (f.time == time) return f.music;
    // Times must match exactly, so a time between two frames fails the test rather than picking
    // the nearest.
    ADD_FAILURE() << "no frame at " << time;
    return kNoMusic;
  }

  static int AfterDraw(ACT* task, int message, intptr_t, intptr_t) {
    if (message != ACTMSG_EXEC) return 0;
    auto* const test = static_cast<Ending*>(task->data);
    Frame frame;
    frame.time = host::TimeGetTime();
    if (Sprite* const slide = test->Slide(); slide != nullptr) {
      // The mask drops the alpha byte: 0xFF102030 in the image is 0x102030 in kPictures.
      frame.picture = slide->GetImage() != nullptr ? Get32(*slide->GetImage(), 0, 0) & 0xFFFFFF : 0;
      frame.level = slide->blit.level;
    }
    // Cover reads the group without a check of its own, so the group has to exist first.
    if (g_LayerGroups[kMessageGroup] != nullptr) {
      if (const Sprite* const cover = test->Cover(); cover != nullptr) frame.cover = cover->blit.level;
    }
    const int32_t id = StreamGetId(0);
    if (StreamIsPlaying(id) != 0) frame.music = StreamGetSlot(0)->buffer->GetVolume();
    test->frames_.push_back(frame);
    return 0;
  }

  TempDir pictures_;
  Archive* pictures_archive_ = nullptr;
  std::optional<SoundFolder> sounds_;
  std::optional<GameScript> script_;
  std::vector<Frame> frames_;
};

// The cover's levels 0, 5, ..., 250, then 255 for the frame that hides the box and three seconds.
std::vector<Stretch> CoverFade() {
  std::vector<Stretch> out;
  // These are 51 levels of one frame each. With the 302 frames at 255 they make 353, the same
  // total as the 52 + 1 + 300 frames without a picture.
  for (int level = 0; level < 255; level += 5) out.push_back({0, level, 1});
  out.push_back({0, 255, 1 + 1 + 300});
  return out;
}

TEST_F(Ending, WithoutPicturesTheEndFadesToBlackWaitsThreeSecondsThatClicksDoNotShortenAndGoesBackToTheTitle) {
  struct Case {
    const char* script;
    int credits;
  } const cases[] = {
      {".end\n", 0},
      {".end2 X\n", 0},
      {".end1\n", 3},  // END1 never shows the pictures
      {".end1 X\n", 0},
  };
  // Presses the button in every frame, so a wait that a click could end would fall short of its
  // 300 frames.
  driver.player = [](int, InputState& input) { input.pressed |= INPUT_LBUTTON; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    g_EndingCredits = c.credits;
    PlayBgmOrVoice(0, "M01", 0);
    const int32_t music = StreamGetSlot(0)->buffer->GetVolume();
    box_->Show();
    g_TextShown = 1;
    frames_.clear();
    // Stays empty if the command returns normally, which then fails the comparison with
    // SCRIPTEXC_TITLE.
    std::optional<int32_t> code;
    try {
      Execute(c.script);
    } catch (const ScriptException& exception) {
      code = exception.code;
    }
    EXPECT_EQ(code, SCRIPTEXC_TITLE);
    EXPECT_EQ(CoverStretches(), CoverFade());
    EXPECT_EQ(PictureStretches(), (std::vector<Stretch>{{0, -1, 52 + 1 + 300}}));
    EXPECT_FALSE(box_->IsVisible());
    EXPECT_EQ(g_TextShown, 0);
    for (const Frame& frame : frames_) ASSERT_EQ(frame.music, music) << "the music is not faded";
    EXPECT_EQ(StreamGetSlot(0)->buffer->GetVolume(), music);
    Cover()->Destroy();  // as the end of the run would
  }
}

TEST_F(Ending, EachPictureIsHeldFiveSecondsTheLastTwentyThenTheMusicFadesOverFourSecondsAndStops) {
  struct Case {
    const char* what;
    bool click;  // a click one second after each picture is whole
    int holds[3];
  } const cases[] = {
      {"untouched", false, {5000, 5000, 20000}},
      {"clicked", true, {1000, 1000, 1000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayBgmOrVoice(0, "M01", 0);
    // The time at which the current picture was first whole, or 0 while none is being timed.
    uint32_t whole_at = 0;
    uint32_t clicked = 0;  // the picture clicked last
    driver.player = [&](int, InputState& input) {
      const Sprite* const slide = Slide();
      if (!c.click || slide == nullptr || slide->blit.level != 255) return;
      const uint32_t picture = Get32(*slide->GetImage(), 0, 0) & 0xFFFFFF;
      // After its click a picture can still be at 255 for a moment. Timing it again would leave an
      // old time in whole_at, and the next picture would be clicked too soon.
      if (picture == clicked) return;
      if (whole_at == 0) whole_at = host::TimeGetTime();  // this frame draws it whole
      if (host::TimeGetTime() - whole_at < 1000) return;
      input.pressed |= INPUT_LBUTTON;
      clicked = picture;
      whole_at = 0;
    };
    frames_.clear();
    EXPECT_THROW(Execute(".end\n"), ScriptException);

    std::vector<Stretch> expected{{0, -1, 52 + 1 + 300}};
    for (int i = 0; i < 3; ++i) AddPicture(expected, kPictures[i], c.holds[i]);
    // The last picture stays in place at level 0 while the music fades, so these frames lengthen
    // its closing stretch and do not begin a new one.
    expected.back().frames += 400;  // the music fade, 40 steps of 100 ms
    EXPECT_EQ(PictureStretches(), expected);

    // Steps of 0.625 from level 25, each seen by the frame after it.
    const uint32_t faded_out = frames_[frames_.size() - 401].time;
    EXPECT_EQ(MusicAt(faded_out), VolumeToAttenuation(25));
    // Ten steps take 25 down to 18.75, which is cut to 18. Likewise 20 steps leave 12.5 and give
    // 12, 30 leave 6.25 and give 6, and 39 leave 0.625 and give 0.
    EXPECT_EQ(MusicAt(faded_out + 1000 + 10), VolumeToAttenuation(18));
    EXPECT_EQ(MusicAt(faded_out + 2000 + 10), VolumeToAttenuation(12));
    EXPECT_EQ(MusicAt(faded_out + 3000 + 10), VolumeToAttenuation(6));
    EXPECT_EQ(MusicAt(faded_out + 3900 + 10), VolumeToAttenuation(0));
    EXPECT_EQ(frames_.back().time, faded_out + 4000);
    EXPECT_EQ(sounds_->Playing(0), "") << "stopped";
    EXPECT_EQ(Slide(), nullptr);
    Cover()->Destroy();
  }
}

TEST_F(Ending, WithTheMusicSwitchedOffTheFadeStaysSilent) {
  // Switched off, the music still plays, only at volume 0. A fade that started from bgm_volume
  // instead would make it heard, so every frame is checked.
  g_Settings.enable_bgm = 0;
  g_EndingCredits = 1;
  PlayBgmOrVoice(0, "M01", 0);
  ASSERT_EQ(sounds_->Playing(0), "bgm/M01");
  EXPECT_THROW(Execute(".end\n"), ScriptException);
  for (const Frame& frame : frames_) ASSERT_EQ(frame.music, VolumeToAttenuation(0)) << frame.time;
  EXPECT_EQ(sounds_->Playing(0), "");
}

TEST_F(Ending, AMissingPictureOrAMenuRequestLeavesNothingOfThePicturesOnTheScreen) {
  struct Case {
    const char* what;
    const char* missing;                   // the picture removed, or null
    std::function<bool(const Frame&)> at;  // the frame after which the menu request is made, or null
    bool pictures_seen;
  } const cases[] = {
      {"ed02 missing", "ed02.bmp", nullptr, true},
      {"during the black fade", nullptr, [](const Frame& f) { return f.cover == 100; }, false},
      {"during a picture's fade-in", nullptr, [](const Frame& f) { return f.picture == kPictures[1] && f.level == 128; },
       true},
      {"during a picture's hold", nullptr, [](const Frame& f) { return f.picture == kPictures[0] && f.level == 255; },
       true},
      {"during the music fade", nullptr,
       [](const Frame& f) { return f.picture == kPictures[2] && f.music == VolumeToAttenuation(24); }, true},
  };
  // Counted before any ending has run; each case must come back to this number.
  const int children = ScreenChildren();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.missing != nullptr) std::filesystem::remove(pictures_.File(c.missing));
    PlayBgmOrVoice(0, "M01", 0);
    frames_.clear();
    bool requested = false;
    // The input is asked for before the frame is drawn, so the conditions look at the frame before
    // it. Cover level 100 is the 21st step of 5, picture level 128 the ninth frame of a fade-in,
    // and music level 24 the first step of the fade, 25 - 0.625 = 24.375. The request is made once
    // per case.
    driver.player = [&](int, InputState&) {
      if (c.at && !requested && !frames_.empty() && c.at(frames_.back())) {
        g_MenuRequest = MENUREQ_TITLE;  // the next frame throws it
        requested = true;
      }
    };
    // A missing picture and a menu request leave by different exception types, so each has its own
    // variable and the test can tell which way the ending stopped.
    std::string error;
    std::optional<int32_t> code;
    try {
      Execute(".end\n");
    } catch (const ExceptionHandle& exception) {
      error = exception.message;
    } catch (const ScriptException& exception) {
      code = exception.code;
    }
    if (c.missing != nullptr) {
      EXPECT_EQ(error, "Script Error: file not found 'ed02'.");
    } else {
      EXPECT_EQ(code, SCRIPTEXC_TITLE);
    }
    bool seen = false;
    for (const Frame& f : frames_) seen |= f.picture != 0;
    EXPECT_EQ(seen, c.pictures_seen);
    EXPECT_EQ(ScreenChildren(), children);
    EXPECT_NE(Cover(), nullptr) << "the cover waits for the end of the run";
    Cover()->Destroy();
    StepFrame();  // draws what is left
    // Puts the removed picture back, as the later cases need all three.
    if (c.missing != nullptr) WritePicture(2, kPictures[1]);
  }
}

TEST_F(Ending, TofClosesAShownBoxAndAlwaysClearsTheShownText) {
  // The order matters: the first pass closes the box, so the second finds it hidden and shows that
  // the text flag is cleared even then.
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    if (shown) box_->Show();
    window_->Show();
    g_TextShown = 1;
    // The second .tof is there so that the first has a following command to answer.
    ScriptCommand* const next = Execute(".tof\n.tof\n");
    EXPECT_EQ(next, script_->FirstCommand()->NextCommand());
    EXPECT_FALSE(box_->IsVisible());
    EXPECT_TRUE(window_->IsVisible()) << "the text window keeps its own flag";
    EXPECT_EQ(g_TextShown, 0);
  }
}

TEST_F(Ending, SedEndsAReplayedSceneAfterItsWaitWithoutTouchingTheStorysPagesAndElsewhereDoesNothing) {
  host::Menu menu;
  InstallWaitMenu(menu);
  struct Case {
    int32_t play_mode;
    int32_t text_shown;
    bool ends;     // answers null
    bool waits;    // for the click in frame 5
    bool snapshot;
  } const cases[] = {
      {1, 1, true, true, true},
      {1, 0, true, false, true},  // nothing shown since the last wait
      {0, 1, false, false, false},
  };
  driver.player = [](int frame, InputState& input) {
    input.mouse_x = input.mouse_y = 100;
    // Comes late enough to show a wait: a command that does not wait is done before frame 5 is
    // reached.
    if (frame == 5) input.pressed |= INPUT_LBUTTON;
  };
  for (const Case& c : cases) {
    // The two values become one number in the trace: mode 1 with text shown is 11, without it 10,
    // and mode 0 is 1.
    SCOPED_TRACE(c.play_mode * 10 + c.text_shown);
    ResetSystemData();
    g_ScenePlayMode = c.play_mode;
    g_CurrentPage = 7;
    g_Variables.Clear();
    g_Variables.SetInt("V", 3);
    // With V live and the page's variables empty, finding V there afterwards can only mean that
    // SED took a snapshot.
    g_PageVariables.Clear();
    box_->Show();
    g_TextShown = c.text_shown;
    // The player clicks by frame number, so each case has to count from 0 again.
    driver.frames = 0;
    ScriptCommand* const next = Execute(".sed\n.sed\n");
    EXPECT_EQ(next == nullptr, c.ends);
    if (!c.ends) {
      EXPECT_EQ(next, script_->FirstCommand()->NextCommand());
    }
    EXPECT_EQ(driver.frames >= 5, c.waits) << driver.frames;
    EXPECT_EQ(g_CurrentPage, 7);
    EXPECT_EQ(TestGameFlag(7), 0) << "no read flag";
    EXPECT_EQ(g_PageVariables.Find("V") != nullptr, c.snapshot);
    EXPECT_EQ(g_TextShown, c.play_mode != 0 ? 0 : c.text_shown);
  }
  g_ScenePlayMode = 0;
  // The menu is a local of this test, so the global must not keep pointing to it.
  g_Menu = nullptr;
}

}  // namespace
