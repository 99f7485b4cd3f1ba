#include "tests/game/presentation_fixture.h"

#include "game/game_settings.h"
#include "graphics/sprite.h"
#include "script/scr_gui/button_frame_window.h"
#include "script/scr_gui/presentation.h"
#include "tests/graphics/image_pixels.h"

namespace {

constexpr int kSystemWidth = 800;
constexpr int kSystemHeight = 432;

Image* BlackScreenImage() {
  Image* const image = CreateImage(32);
  image->Create(800, 600);
  image->FillRect(nullptr, 0x000000, 255);
  return image;
}

}  // namespace

PresentationTest::PresentationTest() {
  systemImage.reset(CreateImage(32));
  systemImage->Create(kSystemWidth, kSystemHeight);
  Paint(*systemImage, SystemPixel);
  g_SystemImage = systemImage.get();
}

uint32_t PresentationTest::SystemPixel(int x, int y) {
  return static_cast<uint32_t>((x * 3 + y) & 0xFF) << 16 | static_cast<uint32_t>((x + y * 5) & 0xFF) << 8 |
         static_cast<uint32_t>((x ^ y) & 0xFF);
}

void PresentationTest::SetUp() {
  WindowTest::SetUp();
  g_Settings = GameSettings{};
  g_LayerRoot = new Layer;
  screen_->AddChild(g_LayerRoot);
  for (Layer*& group : g_LayerGroups) {
    group = new Layer;
    g_LayerRoot->AddChild(group);
  }
  g_BackgroundSprite = new Sprite(BlackScreenImage(), nullptr, 0);
  g_LayerGroups[kBackgroundGroup]->AddChild(g_BackgroundSprite);
  g_WorkImage = BlackScreenImage();
  g_Transition = TRANSITION_FADED;
  g_SkipMode = SkipModeWords{};
  g_TextShown = 0;
  g_MessageBox = box_ = MakeMessageBox(g_LayerGroups[kMessageGroup]);
  window_ = box_->Window();
}

void PresentationTest::TearDown() {
  g_WorkImage->Release();
  g_WorkImage = nullptr;
  Image* const background = g_BackgroundSprite->GetImage();
  g_BackgroundSprite->SetImage(nullptr);
  background->Release();
  g_BackgroundSprite = nullptr;
  g_LayerRoot->Destroy();
  g_LayerRoot = nullptr;
  for (Layer*& group : g_LayerGroups) group = nullptr;
  g_MessageBox = nullptr;
  WindowTest::TearDown();
}
