/*
 * Builds and takes down the global scene that headless presentation tests run on: a layer tree
 * under the screen, black background and work images, and a message box in its own group.
 * SetUpPresentation has to run first, because TearDownPresentation uses the work image, sprite and
 * root without a null check. The system image and wait menu are made separately, and the teardown
 * leaves both alone.
 */
#include "tests/game/presentation_fixture.h"

#include "game/game_settings.h"
#include "game/main_window_globals.h"
#include "graphics/sprite.h"
#include "script/scr_gui/button_frame_window.h"
#include "script/scr_gui/presentation.h"
#include "tests/graphics/image_pixels.h"

namespace {

Image* BlackScreenImage() {
  Image* const image = CreateImage(32);
  image->Create(800, 600);
  image->FillRect(nullptr, 0x000000, 255);
  return image;
}

}  // namespace

uint32_t SystemPixel(int x, int y) {
  // At (100, 10) red is 310 & 0xFF = 54, green 150 and blue 100 ^ 10 = 110.
  return static_cast<uint32_t>((x * 3 + y) & 0xFF) << 16 | static_cast<uint32_t>((x + y * 5) & 0xFF) << 8 |
         static_cast<uint32_t>((x ^ y) & 0xFF);
}

Image* MakeSystemImage() {
  Image* const image = CreateImage(32);
  image->Create(800, 432);
  Paint(*image, SystemPixel);
  return image;
}

void InstallWaitMenu(host::Menu& menu) {
  for (const uint32_t id : {40010u, 40013u}) {
    host::MenuItem item;
    item.id = id;
    item.grayed = true;
    menu.Append(std::move(item));
  }
  // Only the address is kept, so the menu must outlive every use of g_Menu.
  g_Menu = &menu;
}

ButtonFrameWindow* SetUpPresentation(Screen* screen) {
  g_Settings = GameSettings{};
  g_LayerRoot = new Layer;
  screen->AddChild(g_LayerRoot);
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
  g_MessageBox = MakeMessageBox(g_LayerGroups[kMessageGroup]);
  return g_MessageBox;
}

void TearDownPresentation() {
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
}
