// Every screen of the title passes a menu request on as the frame raised it, with its sprites gone.
#include <gtest/gtest.h>

#include <functional>

#include "game/frame_requests.h"
#include "graphics/node_ref.h"
#include "graphics/sprite.h"
#include "host/message_box.h"
#include "script/scr_gui/brand_screen.h"
#include "script/scr_gui/cg_album_screen.h"
#include "script/scr_gui/cg_mode_picture.h"
#include "script/scr_gui/config_screen.h"
#include "script/scr_gui/extra_menu_screen.h"
#include "script/scr_gui/manual_screen.h"
#include "script/scr_gui/scene_play_screen.h"
#include "script/scr_gui/screen_sprites.h"
#include "script/script_exception.h"
#include "tests/game/screen_fixture.h"

namespace {

using ScreenInterruptionTest = TitleSubScreenTest;

// No player steps are queued, so the request is what ends each screen. Every screen runs once per
// request, and the exception code must match the request: MENUREQ_TITLE gives SCRIPTEXC_TITLE,
// MENUREQ_LOAD gives SCRIPTEXC_LOAD.
TEST_F(ScreenInterruptionTest, EveryScreenThrowsTheRequestOnWithItsSpritesGone) {
  struct Case {
    const char* screen;
    std::function<void()> run;
  } const cases[] = {
      {"brand", [] { BrandScreen(); }},
      {"manual", [] { ManualScreen(); }},
      {"config", [this] { ConfigScreen(title_picture.get()); }},
      {"extra menu",
       [this] {
         // This reference belongs to the lambda, not to the screen. The inner catch therefore
         // still finds one sprite, and the rethrow then unwinds the reference, so the outer check
         // finds none.
         const NodeRef<Sprite> background(AttachSprite(title_picture.get(), nullptr, 0, 0, BLEND_COPY));
         try {
           ExtraMenuScreen(title_picture.get(), background.get());
         } catch (const ScriptException&) {
           EXPECT_EQ(Sprites().size(), 1u) << "the borrowed background stays";
           throw;
         }
       }},
      {"album", [] { CgAlbumScreen(); }},
      {"full view", [] { ComposeCgModePicture("AAA0000"); }},
      {"replay", [] { ScenePlayScreen(); }},
  };
  for (const Case& c : cases) {
    for (const int32_t request : {MENUREQ_TITLE, MENUREQ_LOAD}) {
      int frames = 0;
      on_frame = [&] {
        // Raised once, on the third frame of this run, when the screen is already in its loop;
        // frames starts again at 0 for each run.
        if (++frames == 3) g_MenuRequest = request;
      };
      int32_t code = -1;
      try {
        c.run();
      } catch (const ScriptException& interruption) {
        code = interruption.code;
      }
      EXPECT_EQ(code, request == MENUREQ_TITLE ? SCRIPTEXC_TITLE : SCRIPTEXC_LOAD) << c.screen;
      EXPECT_TRUE(Sprites().empty()) << c.screen;
      // Empties the record of message boxes so that one run leaves nothing for the next.
      host::TakeShownMessageBoxes();
    }
  }
}

}  // namespace
