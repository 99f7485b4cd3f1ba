#include "script/scr_gui/back_log_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/archive_folder.h"
#include "game/archives.h"
#include "game/frame_requests.h"
#include "host/message_box.h"
#include "script/scr_gui/back_log.h"
#include "script/scr_gui/run_state.h"
#include "script/script_exception.h"
#include "tests/game/sound_fixture.h"
#include "tests/game/window_fixture.h"
#include "tests/platform/pulled_sound.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;

// What the screen put on g_Screen, in its order: shade, text window, track and thumb.
struct Pieces {
  CanvasSprite32* shade = nullptr;
  MessageWindow* window = nullptr;
  Sprite* track = nullptr;
  Sprite* thumb = nullptr;
  int count = 0;
};

class BackLogScreenTest : public PulledSoundOn<WindowTest> {
 protected:
  void SetUp() override {
    PulledSoundOn<WindowTest>::SetUp();
    sounds_.emplace();
    sounds_->WriteSound("voice/A01", 1000);
    systemImage->Create(64, 808);  // the scroll bar's cells stand at y 240
    dir_.Write("script/config.xml", u8R"(<config><system><backlog>
        <face chr="A" number="0"/><face chr="B" number="1"/>
      </backlog></system></config>)");
    // The face strip: icon 0 red, icon 1 blue.
    const ImageRef strip(CreateImage(32));
    strip->Create(48, 96);
    const RECT first{0, 0, 48, 48};
    const RECT second{0, 48, 48, 96};
    strip->FillRect(&first, kRed, 255);
    strip->FillRect(&second, kBlue, 255);
    dir_.MakeDir("script/title");
    ASSERT_EQ(strip->SaveBmp(dir_.File("script/title/backlogface.bmp").c_str()), 1);
    archive_ = CreateFolderArchive(dir_.File("script").c_str());
    g_ScriptArchive = archive_;
    ClearBackLog();
    g_RunState = 0;
  }
  void TearDown() override {
    g_ScriptArchive = nullptr;
    archive_->Release();
    ClearBackLog();
    g_RunState = 0;
    sounds_.reset();
    PulledSoundOn<WindowTest>::TearDown();
  }

  // Runs the screen with the player writing each frame's input (after the devices were read).
  void Run(std::function<void(int frame, InputState& input)> player) {
    driver.frames = 0;
    driver.player = std::move(player);
    BackLogScreen();
    driver.player = nullptr;
  }

  Pieces Find() const {
    Pieces pieces;
    screen_->ForEachChild([&pieces](Node* child) {
      if (child == nullptr) return;
      if (auto* window = dynamic_cast<MessageWindow*>(child)) {
        pieces.window = window;
      } else if (auto* shade = dynamic_cast<CanvasSprite32*>(child)) {
        pieces.shade = shade;
      } else if (auto* sprite = dynamic_cast<Sprite*>(child)) {
        (pieces.track == nullptr ? pieces.track : pieces.thumb) = sprite;
      } else {
        return;  // the fixture's box
      }
      ++pieces.count;
    });
    return pieces;
  }

  static int ThumbTop(const Pieces& pieces) { return static_cast<int>(pieces.thumb->position.y); }

  // Whether any pixel of the line's band of the text window is not fully transparent.
  static bool Ink(const Pieces& pieces, int line) {
    Image& image = pieces.window->CanvasImage();
    for (int y = line * 24; y < line * 24 + 24; ++y)
      for (int x = 0; x < 552; ++x)
        if (image.PixelAddress(x, y)[3] != 255) return true;
    return false;
  }

  static uint32_t ShadePixel(const Pieces& pieces, int x, int y) {
    const uint8_t* pixel = pieces.shade->CanvasImage().PixelAddress(x, y);
    return static_cast<uint32_t>(pixel[2]) << 16 | pixel[1] << 8 | pixel[0];
  }

  // Entries of one short line each, and so two lines each with their blank line.
  static void AddShortEntries(int count, const char* voice = "") {
    for (int i = 0; i < count; ++i) AppendBackLog("行", voice);
  }

  TempDir dir_;
  Archive* archive_ = nullptr;
  std::optional<SoundFolder> sounds_;
};

TEST_F(BackLogScreenTest, AnEmptyBacklogShowsAnEmptyPageWithTheTrackAndNoThumbAndLeavesOnTheRightButton) {
  int frames = 0;
  Run([&](int frame, InputState& input) {
    frames = frame;
    const Pieces pieces = Find();
    if (frame == 7) return;  // the frame after leaving
    EXPECT_EQ(pieces.count, 3) << frame;
    EXPECT_NE(pieces.track, nullptr);
    EXPECT_EQ(pieces.thumb, nullptr);
    if (frame > 1) {
      EXPECT_FALSE(Ink(pieces, 0)) << frame;
    }
    switch (frame) {
      case 2: input.repeat |= INPUT_UP; break;
      case 3: input.repeat |= INPUT_DOWN; break;
      case 4: input.wheel = 1; break;
      case 5: input.wheel = -1; break;
      case 6: input.pressed |= INPUT_RBUTTON; break;
      default: break;
    }
  });
  EXPECT_EQ(frames, 7) << "one more frame after leaving";
  EXPECT_EQ(Find().count, 0) << "the screen is taken down";
}

TEST_F(BackLogScreenTest, TwentyFiveLinesHaveNoThumbAndDoNotScroll) {
  AddShortEntries(11);
  AppendBackLog("一行目\n二行目", "");  // 3 lines: 25 in all
  Run([&](int frame, InputState& input) {
    const Pieces pieces = Find();
    EXPECT_EQ(pieces.thumb, nullptr);
    if (pieces.count == 0) return;  // the frame after leaving
    if (frame > 1) {
      EXPECT_TRUE(Ink(pieces, 0)) << "the first line stays at the top, frame " << frame;
      EXPECT_FALSE(Ink(pieces, 1));
      EXPECT_TRUE(Ink(pieces, 23)) << "the last entry's second line";
      EXPECT_FALSE(Ink(pieces, 24));
    }
    if (frame == 2) input.repeat |= INPUT_DOWN;
    if (frame == 3) input.wheel = -1;
    if (frame == 4) input.pressed |= INPUT_CANCEL;
  });
}

TEST_F(BackLogScreenTest, LongerBacklogsStartAtTheNewestLinesAndScrollByStepsWheelArrowsAndTheThumb) {
  AddShortEntries(30);  // 60 lines: the first line shown runs from 0 to 35
  std::vector<int> tops;
  Run([&](int frame, InputState& input) {
    const Pieces pieces = Find();
    if (pieces.count == 0) return;  // the frame after leaving
    ASSERT_NE(pieces.thumb, nullptr);
    tops.push_back(ThumbTop(pieces));
    input.mouse_x = 700;
    switch (frame) {
      case 1: input.wheel = -1; break;               // at the bottom already: nothing
      case 2: input.repeat |= INPUT_UP; break;       // 34: 36 + 34 × 496 / 35 = 517
      case 3: input.mouse_y = 20; input.repeat |= INPUT_LBUTTON; break;  // the up arrow: 33 → 503
      case 4: input.wheel = 1; break;                // 32 → 489
      case 5: input.mouse_y = 570; input.repeat |= INPUT_LBUTTON; break;  // the down arrow: 33 → 503
      // Dragging: grabbed 6 pixels below the thumb's top, let go at frame 9.
      case 6: input.mouse_y = 509; input.repeat |= INPUT_LBUTTON; input.down |= INPUT_LBUTTON; break;
      case 7: input.mouse_y = 290; input.down |= INPUT_LBUTTON; break;   // top 284: line (284 − 36) × 35 / 496 = 17
      case 8: input.mouse_y = 0; input.down |= INPUT_LBUTTON; break;     // held at the top: 36, line 0
      case 9: input.mouse_y = 45; break;                                 // 39: line 0, and let go
      case 10: input.repeat |= INPUT_DOWN; break;    // 1 → 36 + 496 / 35 = 50
      case 11: input.pressed |= INPUT_RBUTTON; break;
      default: break;
    }
  });
  EXPECT_EQ(tops, (std::vector<int>{532, 532, 517, 503, 489, 503, 503, 284, 36, 39, 50}));
}

TEST_F(BackLogScreenTest, FacesStandBesideVoicedTextsAndAClickReplaysTheVoice) {
  AppendBackLog("青", "B02");
  AppendBackLog("無声", "");
  AppendBackLog("赤", "A01");
  AppendBackLog("誰", "Z99");  // no face: the assertion box, answered Ignore
  host::TakeShownMessageBoxes();
  host::QueueMessageBoxAnswer(host::MessageBoxAnswer::Ignore);
  std::vector<std::string> playing;
  Run([&](int frame, InputState& input) {
    playing.push_back(sounds_->Playing(3));
    if (frame == 2) {
      const Pieces pieces = Find();
      EXPECT_EQ(ShadePixel(pieces, 30, 10), kBlue) << "line 0";
      EXPECT_EQ(ShadePixel(pieces, 30, 4 * 24 + 10), kRed) << "line 4";
      EXPECT_EQ(ShadePixel(pieces, 30, 6 * 24 + 10), 0u) << "no face for Z";
      EXPECT_EQ(ShadePixel(pieces, 100, 10), 0u);
    }
    input.mouse_x = 40;
    input.mouse_y = 4 * 24 + 47;
    if (frame == 2 || frame == 4) input.pressed |= INPUT_LBUTTON;  // on A's face
    if (frame == 3) {
      input.mouse_x = 72;  // just right of it
      input.pressed |= INPUT_LBUTTON;
    }
    if (frame == 5) input.pressed |= INPUT_RBUTTON;
  });
  // As each frame began: replayed, stopped by the click beside it, replayed, stopped when leaving.
  EXPECT_EQ(playing, (std::vector<std::string>{"", "", "voice/A01", "", "voice/A01", ""}));
  const std::vector<host::ShownMessageBox> boxes = host::TakeShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Assert(BackLog);\nFile script/scr_gui, line 3592.  ボイス番号が規定外です");
}

TEST_F(BackLogScreenTest, AFontChangeIsTakenAndHandedOnAndAMenuRequestLeavesTheScreenAndGoesOn) {
  AddShortEntries(3);
  g_RunState = RUNSTATE_FONT | RUNSTATE_TEXTSKIP1;
  driver.player = [&](int frame, InputState&) {
    EXPECT_EQ(g_RunState & RUNSTATE_FONT, frame > 1 ? 0 : RUNSTATE_FONT) << frame;
    if (frame == 3) g_MenuRequest = MENUREQ_TITLE;
  };
  int32_t code = -1;
  try {
    BackLogScreen();
  } catch (const ScriptException& exception) {
    code = exception.code;
  }
  driver.player = nullptr;
  EXPECT_EQ(code, SCRIPTEXC_TITLE);
  EXPECT_EQ(Find().count, 0);
  EXPECT_EQ(g_RunState, RUNSTATE_FONT | RUNSTATE_TEXTSKIP1) << "the message box takes the new font next";

  // Without a change, none is handed on.
  g_RunState = 0;
  Run([](int frame, InputState& input) {
    if (frame == 2) input.pressed |= INPUT_CANCEL;
  });
  EXPECT_EQ(g_RunState, 0);
}

}  // namespace
