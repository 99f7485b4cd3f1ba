/*
 * Composes a picture from its layers in an image of its own and shows it until a click, whose
 * button is the answer.
 */
#include "script/scr_gui/cg_mode_picture.h"

#include <string>

#include "game/frame_step.h"
#include "game/input_state.h"
#include "game/screen_size.h"
#include "graphics/image.h"
#include "graphics/image_ref.h"
#include "graphics/node_ref.h"
#include "graphics/sprite.h"
#include "script/scr_gui/picture_layers.h"
#include "script/scr_gui/screen_sprites.h"

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr int kOpaque = 255;

}  // namespace

bool ComposeCgModePicture(const char* code) {
  const ImageRef picture(CreateImage(32));
  picture->Create(g_ScreenWidth, g_ScreenHeight);
  // Black remains wherever no layer paints.
  picture->FillRect(nullptr, kBlack, kOpaque);
  // A missing layer is reported and left out; the rest of the picture is still worth seeing.
  for (const std::string& name : PictureLayerNames(code)) ComposePictureLayer(*picture, name, 0, "CG-MODE");

  const NodeRef<Sprite> shown(AttachSprite(picture.get(), nullptr, 0, 0, BLEND_COPY));
  // The loop steps again before it looks at the input, so a press reported with this first frame
  // does not close the picture.
  StepFrame();
  for (;;) {
    StepFrame();
    if ((g_Input.pressed & INPUT_LBUTTON) != 0) return true;
    if ((g_Input.pressed & INPUT_RBUTTON) != 0) return false;
  }
}
