#include "script/scr_gui/background_fades.h"

#include <algorithm>
#include <optional>

#include "game/frame_step.h"
#include "graphics/image.h"
#include "graphics/layer.h"
#include "graphics/sprite.h"
#include "game/game_settings.h"
#include "script/scr_gui/presentation.h"
#include "script/script_exception.h"

namespace {

constexpr int kOpaque = 255;
constexpr int kFadeStep = 2;         // to or from a plain background
constexpr int kCrossFadeStep = 16;   // from one picture to the next

// A sprite showing g_WorkImage above the background sprite, for the length of a fade.
class FadeSprite {
 public:
  FadeSprite() : sprite_(new Sprite(g_WorkImage, nullptr, 0)) { g_LayerGroups[kBackgroundGroup]->AddChild(sprite_); }
  ~FadeSprite() { sprite_->Destroy(); }
  FadeSprite(const FadeSprite&) = delete;
  FadeSprite& operator=(const FadeSprite&) = delete;

  // Levels 0, step, 2 × step, ... up to 255, one frame each. A menu request ends the fade early; it is
  // answered for the caller to pass on once the picture state is whole again.
  std::optional<ScriptException> FadeIn(int step) {
    try {
      for (int level = 0;; level = std::min(level + step, kOpaque)) {
        ShowAlphaLevel(sprite_, level);
        if (level == kOpaque) return std::nullopt;
      }
    } catch (const ScriptException& request) {
      return request;
    }
  }

 private:
  Sprite* sprite_;
};

}  // namespace

void ShowAlphaLevel(Sprite* sprite, int level) {
  sprite->blit.flags = BLEND_ALPHA;
  sprite->blit.level = static_cast<int16_t>(level);
  sprite->SetChanged(DrawNode::kContentChanged);
  StepFrame();
}

bool TransitionsAreInstant() { return g_Settings.display_speed != 0 || g_SkipMode.mode != kSkipOff; }

void FadeOutBackground() {
  g_Transition |= TRANSITION_FADED;
  for (int level = kOpaque;; level = std::max(level - kFadeStep, 0)) {
    ShowAlphaLevel(g_BackgroundSprite, level);
    if (level == 0) break;
  }
  ShowPlainBackground(kColourBlack);
  StepFrame();
}

void FadeToWhite() {
  g_Transition |= TRANSITION_FADED;
  g_WorkImage->FillRect(nullptr, kColourWhite, kOpaque);
  const std::optional<ScriptException> request = FadeSprite().FadeIn(kFadeStep);
  CopyIntoBackground();
  if (request) throw *request;
  StepFrame();
}

void ShowBackgroundTransition() {
  if ((g_Transition & TRANSITION_COMPOSED) == 0) return;
  const int step = (g_Transition & TRANSITION_FADED) != 0 ? kFadeStep : kCrossFadeStep;
  const std::optional<ScriptException> request =
      TransitionsAreInstant() ? std::nullopt : FadeSprite().FadeIn(step);
  CopyIntoBackground();
  g_BackgroundSprite->Show();
  if (request) throw *request;
  StepFrame();
  g_Transition = 0;
}
