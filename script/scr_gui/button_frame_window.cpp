/*
 * Creates, recolours and closes the message box. PaintFrame does the colouring for a new box and
 * for the current g_MessageBox alike, and can be repeated whenever the settings change.
 */
#include "script/scr_gui/button_frame_window.h"

#include "game/button_frame_window.h"
#include "game/game_settings.h"
#include "game/message_window.h"
#include "game/run_act.h"
#include "game/system_image.h"
#include "game/window_acts.h"
#include "graphics/layer.h"
#include "script/scr_gui/presentation.h"

namespace {

constexpr int kBoxWidth = 800;
constexpr int kBoxHeight = 200;
constexpr int kMarginLeft = 24;
constexpr int kMarginRight = 40;
constexpr int kMarginTop = 44;
constexpr int kMarginBottom = 16;
constexpr float kBoxTop = 400;
constexpr int kFontSize = 32;
constexpr int kLineSpacing = 3;
constexpr int32_t kSpeedFactor = 10;

// The box's frame in the system image.
constexpr RECT kFrameCell{0, 40, 800, 240};

void PaintFrame(ButtonFrameWindow& box, const GameSettings& settings) {
  CanvasSprite32* const frame = box.Frame();
  Image32& image = frame->CanvasImage();
  // Starts from opaque black each time, so nothing of the former colour remains where the color
  // key leaves pixels out.
  image.FillRect(nullptr, 0x000000, 255);
  BlitParams mask;
  mask.flags = BLIT_COLORKEY;
  // Alpha bits all set, then one byte per colour: red 0x40, green 0x80, blue 0xFF give 0xFF4080FF.
  mask.channelMask = 0xFF000000u | static_cast<uint32_t>(settings.base_red) << 16 |
                     static_cast<uint32_t>(settings.base_green) << 8 | settings.base_blue;
  image.Blit(0, 0, g_SystemImage, &kFrameCell, nullptr, &mask);
  frame->blit.flags = BLIT_SRCTRANS | BLEND_ALPHA;
  frame->blit.level = settings.base_alpha;
  frame->SetChanged(DrawNode::kContentChanged);
}

}  // namespace

ButtonFrameWindow* MakeMessageBox(Layer* group) {
  auto* const box = new ButtonFrameWindow(kBoxWidth, kBoxHeight, kMarginLeft, kMarginRight, kMarginTop, kMarginBottom);
  box->SetPositionF(0, kBoxTop);
  box->Window()->SetFont(kFontSize, kLineSpacing, g_Settings.font_name);
  box->Hide();
  box->speedFactor = kSpeedFactor;
  group->AddChild(box);
  // The box is not g_MessageBox yet.
  PaintFrame(*box, g_Settings);
  return box;
}

void CloseMessageBoxAtOnce(ButtonFrameWindow* box) {
  // The mode is changed only for this one close; without the restore later openings and closings
  // would use 0 as well.
  const int32_t mode = box->openCloseMode;
  box->openCloseMode = 0;
  RunACTToEnd(CloseWindowAct, static_cast<FrameWindow*>(box));
  box->openCloseMode = mode;
}

void ApplyTextWindowColour(const GameSettings& settings) {
  // Without a box nothing is lost: MakeMessageBox paints from g_Settings when it creates one.
  if (g_MessageBox != nullptr) PaintFrame(*g_MessageBox, settings);
}
