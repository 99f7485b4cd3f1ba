/*
 * Asks a yes/no question in a small window and holds the caller until a word is clicked. YesNoBox
 * prints the text and both words, then in each frame steps the game and compares the pointer with
 * kHitRects. When the hovered word changes, the old one goes back to white and the new one is lit.
 */
#include "script/scr_gui/message_boxes.h"

#include "game/frame_step.h"
#include "game/input_state.h"
#include "graphics/hover_tracker.h"
#include "script/scr_gui/notice_box.h"
#include "script/scr_gui/presentation.h"

namespace {

constexpr RECT kCell{72, 240, 656, 322};
constexpr POINT kFrameAt{108, 148};
constexpr int kWindowHeight = 126;
constexpr POINT kWindowAt{40, 152};
constexpr uint32_t kHoverColour = 0xFF0000;

constexpr int kYes = 0;
constexpr int kItemCount = 2;
constexpr int kItemY = 42;
constexpr int kItemsX = 264;
constexpr const char* kItems = "はい　いいえ";
constexpr const char* kWords[kItemCount] = {"はい", "いいえ"};
// The second word starts after two characters and the wide space of kItems, 32 pixels each: 264 +
// 3 * 32 = 360. Adding the 40 of kWindowAt gives the left edges 304 and 400 of kHitRects, so these
// values must move together.
constexpr int kWordX[kItemCount] = {264, 360};
// Where the words are on the screen.
constexpr RECT kHitRects[kItemCount] = {{304, 190, 368, 230}, {400, 190, 496, 230}};

void PrintQuestion(NoticeBox& box, const char* text) {
  box.PrintCentred(text);
  box.PrintAt(kItemsX, kItemY, kItems, kColourWhite);
}

void PrintWord(NoticeBox& box, int item, uint32_t colour) {
  box.PrintAt(kWordX[item], kItemY, kWords[item], colour);
}

}  // namespace

int YesNoBox(const char* text) {
  NoticeBox box(kCell, kFrameAt, kWindowHeight, kWindowAt);
  PrintQuestion(box, text);
  HoverTracker tracker;
  int lit = -1;
  for (;;) {
    StepFrame();
    if (box.TakeFontChange()) {
      PrintQuestion(box, text);
      // The word under the pointer stays lit in the new font.
      if (lit >= 0) PrintWord(box, lit, kHoverColour);
    }
    const int hovered = tracker.Update(kHitRects, kItemCount, g_Input.mouse_x, g_Input.mouse_y, nullptr);
    if (hovered != lit) {
      if (lit >= 0) PrintWord(box, lit, kColourWhite);
      if (hovered >= 0) PrintWord(box, hovered, kHoverColour);
      lit = hovered;
    }
    // Only a press over a word answers; one elsewhere leaves the box waiting.
    if (hovered >= 0 && (g_Input.pressed & INPUT_LBUTTON) != 0) return hovered == kYes ? 1 : 0;
  }
}
