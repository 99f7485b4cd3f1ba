/*
 * Shows one picture through a fade in, a hold and a fade out, blocking until all three are done. A
 * click during a fade ends that fade only; the next phase still follows.
 */
#include "script/scr_gui/brand_screen.h"

#include "game/archives.h"
#include "game/frame_step.h"
#include "game/input_state.h"
#include "game/input_wait.h"
#include "graphics/image_ref.h"
#include "graphics/node_ref.h"
#include "graphics/sprite.h"
#include "script/scr_gui/screen_sprites.h"
#include "script/scr_gui/script_image.h"

namespace {

constexpr char kBrandPicture[] = "brand";
constexpr uint32_t kHoldMilliseconds = 5000;
constexpr int kFadeSteps = 64;  // levels 4 apart, then the last one
constexpr int kFadeStep = 4;
constexpr int kOpaque = 255;

void SetLevel(Sprite& logo, int level) {
  logo.blit.level = static_cast<int16_t>(level);
  logo.SetChanged(DrawNode::kContentChanged);
}

// One frame a level; a left click jumps to the last level and ends the fade.
void Fade(Sprite& logo, int first, int step, int last) {
  for (int i = 0; i <= kFadeSteps; ++i) {
    // Steps of 4 do not meet 255, so the last level is set outright: 0, 4, ... 252, 255 going in
    // and 255, 251, ... 3, 0 going out.
    SetLevel(logo, i < kFadeSteps ? first + i * step : last);
    StepFrame();
    if ((g_Input.pressed & INPUT_LBUTTON) != 0) {
      SetLevel(logo, last);
      return;
    }
  }
}

}  // namespace

void BrandScreen() {
  const ImageRef picture(LoadScriptImage(g_ScriptArchive, kBrandPicture, 0));
  // Declared after the picture, so the sprite is destroyed before the image it shows.
  const NodeRef<Sprite> logo(AttachSprite(picture.get(), nullptr, 0, 0, BLEND_ALPHA));
  Fade(*logo, 0, kFadeStep, kOpaque);
  WaitInputTimeout(kHoldMilliseconds, kWaitClick);
  Fade(*logo, kOpaque, -kFadeStep, 0);
}
