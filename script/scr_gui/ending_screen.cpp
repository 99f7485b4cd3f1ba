#include "script/scr_gui/ending_screen.h"

#include <algorithm>
#include <string>

#include "core/stopwatch.h"
#include "game/archives.h"
#include "game/frame_step.h"
#include "game/input_wait.h"
#include "graphics/image_ref.h"
#include "graphics/node_ref.h"
#include "graphics/sprite.h"
#include "platform/sound_manager.h"
#include "platform/streaming.h"
#include "script/scr_gui/background_fades.h"
#include "script/scr_gui/format_string.h"
#include "script/scr_gui/screen_sprites.h"
#include "script/scr_gui/script_image.h"
#include "script/scr_gui/sound_commands.h"
#include "script/scr_gui/system_config.h"

namespace {

constexpr int kOpaque = 255;
constexpr int kFadeStep = 16;
constexpr uint32_t kHoldMs = 5000;
constexpr uint32_t kLastHoldMs = 20000;
constexpr int kMusicChannel = 0;
constexpr int kMusicFadeTicks = 40;
constexpr uint32_t kMusicFadeTickMs = 100;

// The sprite the pictures are shown in, on the Screen, and the picture it shows.
class EndingSlide {
 public:
  EndingSlide() : sprite_(AttachSprite(nullptr, nullptr, 0, 0, 0)) {}

  // The previous picture goes before the next is read; the sprite never shows a released one.
  void Load(const char* name) {
    sprite_->SetImage(nullptr);
    picture_.reset();
    picture_.reset(LoadScriptImage(g_ScriptArchive, name, 0));
    sprite_->SetImage(picture_.get());
    sprite_->SetCell(nullptr);
  }

  // Levels 0, 16, ..., 240, 255, one frame each.
  void FadeIn() {
    for (int level = 0;; level = std::min(level + kFadeStep, kOpaque)) {
      ShowAlphaLevel(sprite_.get(), level);
      if (level == kOpaque) return;
    }
  }
  // Levels 255, 239, ..., 15, 0.
  void FadeOut() {
    for (int level = kOpaque;; level = std::max(level - kFadeStep, 0)) {
      ShowAlphaLevel(sprite_.get(), level);
      if (level == 0) return;
    }
  }

 private:
  // Declared first: the sprite leaves the screen before its picture is released.
  ImageRef picture_;
  NodeRef<Sprite> sprite_;
};

// From the music's level to silence in 40 steps of 100 ms, then the channel stops. Nothing when no music
// plays.
void FadeOutMusic() {
  const int32_t id = StreamGetId(kMusicChannel);
  if (StreamGetState(id) != 1) return;
  double level = MusicLevel();
  const double step = level * 0.025;
  Stopwatch tick;
  tick.Start();
  for (int ticks = 0; ticks < kMusicFadeTicks;) {
    StepFrame();
    if (!tick.IsElapsed(kMusicFadeTickMs)) continue;
    tick.Start();
    level = std::max(level - step, 0.0);
    StreamSetVolume(id, VolumeToAttenuation(static_cast<int>(level)));
    ++ticks;
  }
  StreamStop(kMusicChannel);
}

}  // namespace

void EndingScreen() {
  EndingSlide slide;
  std::string name;
  for (int i = 1; i <= g_EndingCredits; ++i) {
    const bool last = i == g_EndingCredits;
    slide.Load(FormatString(name, "ed%02d", i).c_str());
    slide.FadeIn();
    WaitInputTimeout(last ? kLastHoldMs : kHoldMs, kWaitClick);
    slide.FadeOut();
    if (last) FadeOutMusic();
  }
}
