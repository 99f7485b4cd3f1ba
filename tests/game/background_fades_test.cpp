#include "script/scr_gui/background_fades.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/frame_requests.h"
#include "game/game_settings.h"
#include "graphics/image.h"
#include "graphics/layer.h"
#include "graphics/sprite.h"
#include "script/scr_gui/presentation.h"
#include "script/script_exception.h"
#include "tests/game/game_run_fixture.h"
#include "tests/graphics/image_pixels.h"

namespace {

constexpr uint32_t kPictureA = 0x204060;
constexpr uint32_t kPictureB = 0x608040;

uint32_t BackgroundColour() { return Get32(*g_BackgroundSprite->GetImage(), 400, 0) & 0xFFFFFF; }

// The sprite above the background in group 0 while a fade shows one; null otherwise.
Sprite* FadeSprite() {
  Node* last = g_LayerGroups[kBackgroundGroup]->LastChild();
  return last != g_BackgroundSprite ? dynamic_cast<Sprite*>(last) : nullptr;
}

// What a frame showed: the level of the fade sprite (-1 without one) and of the background sprite (-1
// while it is drawn as a plain copy).
using Frame = std::pair<int, int>;
using Frames = std::vector<Frame>;

Frames Levels(int first, int step, int last, bool fade_sprite) {
  Frames frames;
  for (int level = first;; level = step > 0 ? std::min(level + step, last) : std::max(level + step, last)) {
    frames.push_back(fade_sprite ? Frame{level, -1} : Frame{-1, level});
    if (level == last) return frames;
  }
}

class Fades : public GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    WritePicture("A010000", 800, kPictureA);
    WritePicture("B010000", 800, kPictureB);
    on_frame_ = [this] {
      if (!recording_ || g_LayerRoot == nullptr) return;
      const Sprite* fade = FadeSprite();
      const bool blended = g_BackgroundSprite->blit.flags == BLEND_ALPHA;
      recorded_.emplace_back(fade != nullptr ? fade->blit.level : -1, blended ? g_BackgroundSprite->blit.level : -1);
    };
  }

  // A text line named after what it does before (or instead of) showing the composed picture: "普" normal
  // display, "速" fast display, "飛" skipping, "録" records the frames from its end, "止" stops recording
  // first.
  void Line(const std::string& text) {
    if (text == "普" || text == "速" || text == "飛") {
      g_Settings.display_speed = text == "速" ? 1 : 0;
      g_SkipMode.mode = text == "飛" ? kSkipButton : kSkipOff;
    }
    if (text == "止") recording_ = false;
    ShowBackgroundTransition();
    if (text == "録") recording_ = true;
  }

  bool recording_ = false;
  Frames recorded_;
};

TEST_F(Fades, APictureTakes129FramesAfterAPlainBackground17AfterAnotherAndOneWhileTransitionsAreInstant) {
  struct Case {
    const char* script;
    // For each text line: the frames since the line before it (the commands between) and the frames of
    // its transition.
    std::vector<std::pair<int, int>> lines;
  } const cases[] = {
      {"普\n.grp BLACK\n普\n.grp A010000\n普\n.grp B010000\n普\n", {{0, 0}, {130, 0}, {0, 130}, {0, 18}}},
      {"普\n.grp WHITE\n普\n.grp A010000\n普\n", {{0, 0}, {130, 0}, {0, 130}}},
      // Black at once, and the next picture still comes out of it slowly.
      {"速\n.grp BLACK\n普\n.grp A010000\n普\n", {{0, 0}, {1, 0}, {0, 130}}},
      {"速\n.grp WHITE\n速\n.grp A010000\n速\n.grp B010000\n速\n", {{0, 0}, {1, 0}, {0, 1}, {0, 1}}},
      {"飛\n.grp BLACK\n飛\n.grp A010000\n飛\n.grp B010000\n飛\n.grp WHITE\n飛\n",
       {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}}},
      // A code that composes nothing still cross-fades, to the picture already composed.
      {"普\n.grp A010000\n普\n.grp A0100000\n普\n", {{0, 0}, {0, 130}, {0, 18}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    std::vector<std::pair<int, int>> lines;
    int line_end = frames_;
    RunScript(c.script, [&](const std::string& text) {
      const int start = frames_;
      Line(text);
      lines.emplace_back(start - line_end, frames_ - start);
      line_end = frames_;
    });
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(Fades, EachFadeShowsOneLevelAFrameAndEndsOnAPlainCopyOfItsPicture) {
  struct Case {
    const char* script;
    Frames frames;
    uint32_t background;
    int32_t transition;  // at the end
  } const cases[] = {
      {"録\n.grp BLACK\n止\n", Levels(255, -2, 0, false), 0x000000, TRANSITION_FADED},
      {"録\n.grp WHITE\n止\n", Levels(0, 2, 255, true), 0xFFFFFF, TRANSITION_FADED},
      // The cross-fade also shows the background sprite again.
      {"普\n.grp A010000\n録\n.grp B010000\n隠\n\n止\n", Levels(0, 16, 255, true), kPictureB, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    recorded_.clear();
    uint32_t background = 1;
    bool shown = false;
    int32_t transition = -1;
    RunScript(c.script, [&](const std::string& text) {
      if (text == "隠") g_BackgroundSprite->Hide();
      Line(text);
      if (text != "止") return;
      background = BackgroundColour();
      shown = g_BackgroundSprite->IsVisible() && FadeSprite() == nullptr;
      transition = g_Transition;
    });
    Frames expected = c.frames;
    expected.emplace_back(-1, -1);  // the frame after the fade
    EXPECT_EQ(recorded_, expected);
    EXPECT_EQ(background, c.background);
    EXPECT_TRUE(shown);
    EXPECT_EQ(transition, c.transition);
  }
}

TEST_F(Fades, AMenuRequestDuringAFadeIsPassedOnTheCrossFadeAndTheWhiteFadeFirstFinishingThePicture) {
  struct Case {
    const char* fade;
    void (*run)();
    uint32_t background;  // its colour when the request has left the fade
    bool plain;           // the background sprite is a plain copy, shown, and alone in its group
    uint32_t work;        // the work image's colour
    int32_t transition;
  } const cases[] = {
      {"絵", ShowBackgroundTransition, kPictureA, true, kPictureA, TRANSITION_FADED | TRANSITION_COMPOSED},
      {"白", FadeToWhite, 0xFFFFFF, true, 0xFFFFFF, TRANSITION_FADED | TRANSITION_COMPOSED},
      // The fade-out goes at once: the background (still the black of the run's start) is left at the level
      // the fade had got to, and the composed picture waits on.
      {"黒", FadeOutBackground, 0x000000, false, kPictureA, TRANSITION_FADED | TRANSITION_COMPOSED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fade);
    int request_at = -1;
    on_frame_ = [&] {
      if (frames_ == request_at) g_MenuRequest = MENUREQ_TITLE;
    };
    bool thrown = false;
    uint32_t background = 1, work = 1;
    bool plain = false;
    int32_t transition = -1;
    int background_level = -1;
    const int answer = RunScript(std::string(".grp A010000\n") + c.fade + "\n", [&](const std::string&) {
      request_at = frames_ + 10;
      try {
        c.run();
      } catch (const ScriptException& request) {
        thrown = request.code == SCRIPTEXC_TITLE;
        background = BackgroundColour();
        work = Get32(*g_WorkImage, 400, 0) & 0xFFFFFF;
        plain = g_BackgroundSprite->blit.flags == 0 && g_BackgroundSprite->IsVisible() && FadeSprite() == nullptr;
        background_level = g_BackgroundSprite->blit.level;
        transition = g_Transition;
        throw;
      }
    });
    EXPECT_EQ(answer, 1) << "back to the title";
    EXPECT_TRUE(thrown);
    EXPECT_EQ(background, c.background);
    EXPECT_EQ(work, c.work);
    EXPECT_EQ(plain, c.plain);
    if (!c.plain) {
      EXPECT_EQ(background_level, 255 - 2 * 10);
    }
    EXPECT_EQ(transition, c.transition);
  }
}

}  // namespace
