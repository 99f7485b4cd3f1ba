#pragma once

#include "core/rect.h"
#include "game/message_window.h"
#include "graphics/node_ref.h"
#include "graphics/sprite.h"

// What the yes/no box and the timed message are made of, on g_Screen for the life of the object: a cell of
// the system image half blended over the game, and a message window 720 pixels wide on it, printing in the
// face of the settings at size 32, 16 pixels a byte.
class NoticeBox {
 public:
  static constexpr int kWidth = 720;
  static constexpr int kByteWidth = 16;
  static constexpr int kLineHeight = 32;

  NoticeBox(const RECT& cell, POINT frame_at, int window_height, POINT window_at);
  // Also sets the font-change bit again when the box took the change, so that the message box takes it too.
  ~NoticeBox();
  NoticeBox(const NoticeBox&) = delete;
  NoticeBox& operator=(const NoticeBox&) = delete;

  // The text on the first line, centred in white; a text wider than the window is cut to its width.
  void PrintCentred(const char* text);
  // Clears the line's place {x, y, x + its width, y + 32} to transparent and prints the text there.
  void PrintAt(int x, int y, const char* text, uint32_t colour);
  // When the settings dialog changed the font: takes it (clearing the bit), clears the window and answers
  // true, for the caller to print again. False otherwise.
  bool TakeFontChange();

 private:
  void SetFont();

  NodeRef<Sprite> frame_;
  NodeRef<MessageWindow> window_;
  bool fontTaken_ = false;
};
