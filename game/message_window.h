#pragma once

#include <memory>

#include "game/text_window.h"
#include "graphics/canvas_sprite.h"
#include "graphics/text_state.h"
#include "host/font.h"

class Font;

// A text window that is also the sprite showing its text: a 32-bit image, transparent where nothing is
// written, drawn with source transparency. It prints in white with a shadow, bold, in g_DefaultFont until
// SetFont gives it fonts of its own; the anti-aliasing style bit draws through the glyph font SetFont made.
class MessageWindow : public TextWindow, public CanvasSprite32 {
 public:
  MessageWindow(int width, int height);
  ~MessageWindow() override;

  void Clear(uint32_t colour) override;
  void SetCursor(int x, int y) override;
  void NewLine() override;
  void GetCursor(POINT* out) override;
  void GetFontSize(SIZE* out) override;
  uint32_t GetTextColour() override { return state_.mainColour; }
  uint32_t GetOutlineColour() override { return state_.outlineColour; }
  uint32_t GetShadowColour() override { return state_.shadowColour; }
  void SetTextColour(uint32_t colour) override { state_.mainColour = colour; }
  void SetOutlineColour(uint32_t colour) override { state_.outlineColour = colour; }
  void SetShadowColour(uint32_t colour) override { state_.shadowColour = colour; }
  void SetFont(int size, int extra, const char* face) override;
  int GetStateWord() override { return state_.notify; }
  int GetWidth() override;
  int GetHeight() override;
  // Both the text window's and the node's: the sprite is the window.
  void Hide() override { Node::Hide(); }
  void Show() override { Node::Show(); }
  void DrawRecords(ScriptCommand* context, uint32_t colour, int delay, const CharRecord* records,
                   TextWindowCallback on_char, intptr_t word) override;
  void ExecuteRecords(ScriptCommand* context, const CharRecord* records) override;
  uint32_t WaitClick(int icon, int channel) override;
  void SetStyle(int style) override { state_.style = style; }
  int GetStyle() override { return state_.style; }
  ACT* MakeWaitIcon(int icon, int channel) override;

 private:
  void AfterChar();

  TextState state_;
  std::unique_ptr<host::Font> ownFont_;  // the state's font while it lives
  Font* glyphFont_ = nullptr;            // one reference, for the anti-aliased path
};
