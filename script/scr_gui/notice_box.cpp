/*
 * Puts a translucent frame and a text window on the screen and prints lines in the window. The
 * constructor sets the font before the window joins g_Screen; afterwards the caller polls
 * TakeFontChange and prints again when it answers true. A change taken this way is remembered in
 * fontTaken_, from which the destructor hands the font bit on.
 */
#include "script/scr_gui/notice_box.h"

#include <cstring>
#include <string>

#include "core/sjis.h"
#include "game/display_objects.h"
#include "game/game_settings.h"
#include "game/system_image.h"
#include "graphics/screen.h"
#include "graphics/text_state.h"
#include "script/scr_gui/presentation.h"
#include "script/scr_gui/run_state.h"
#include "script/scr_gui/screen_sprites.h"

namespace {

constexpr int16_t kFrameLevel = 128;

Sprite* AttachFrame(const RECT& cell_rect, POINT at) {
  const SpriteCell cell = PictureCell(cell_rect.left, cell_rect.top, RectWidth(cell_rect), RectHeight(cell_rect));
  Sprite* const frame = AttachSprite(g_SystemImage, &cell, at.x, at.y, BLIT_SRCTRANS | BLEND_ALPHA);
  frame->blit.level = kFrameLevel;
  return frame;
}

}  // namespace

NoticeBox::NoticeBox(const RECT& cell, POINT frame_at, int window_height, POINT window_at)
    : frame_(AttachFrame(cell, frame_at)), window_(new MessageWindow(kWidth, window_height)) {
  window_->SetPositionF(static_cast<float>(window_at.x), static_cast<float>(window_at.y));
  window_->SetStyle(window_->GetStyle() | TEXT_ANTIALIAS);
  SetFont();
  g_Screen->AddChild(window_.get());
}

NoticeBox::~NoticeBox() {
  if (fontTaken_) g_RunState |= RUNSTATE_FONT;
}

void NoticeBox::SetFont() { window_->SetFont(kLineHeight, 0, g_Settings.font_name); }

void NoticeBox::PrintCentred(const char* text) {
  // 720 / 16 gives 45 bytes at most; a line of 20 bytes is 320 pixels wide and starts at x 200.
  const size_t length = SjisFitLength(text, std::strlen(text), kWidth / kByteWidth);
  const std::string line(text, length);
  window_->SetCursor((kWidth - kByteWidth * static_cast<int>(length)) / 2, 0);
  window_->Print(nullptr, kColourWhite, 0, line.c_str(), nullptr, 0);
}

void NoticeBox::PrintAt(int x, int y, const char* text, uint32_t colour) {
  const RECT place{x, y, x + kByteWidth * static_cast<int>(std::strlen(text)), y + kLineHeight};
  // The old glyphs must go first, or a line reprinted in another colour would be drawn over them.
  window_->CanvasImage().FillRect(&place, 0, 0);
  window_->SetCursor(x, y);
  window_->Print(nullptr, colour, 0, text, nullptr, 0);
}

bool NoticeBox::TakeFontChange() {
  if ((g_RunState & RUNSTATE_FONT) == 0) return false;
  SetFont();
  g_RunState &= ~RUNSTATE_FONT;
  fontTaken_ = true;
  window_->Clear(0);
  return true;
}
