#pragma once

#include <cstdint>

#include "core/act.h"
#include "core/rect.h"
#include "game/char_record.h"

struct ScriptCommand;

// Called after each character printed with a delay; may throw to leave the printing (the game's abort
// check throws ScriptException SCRIPTEXC_ABORT to restart a line).
using TextWindowCallback = void (*)(intptr_t word);

// 0x00RRGGBB to 0x00BBGGRR and back: what the windows' colours are read in to what Print takes.
inline uint32_t SwapRedBlue(uint32_t colour) {
  return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

// What the game sees of a window that prints text. Colours read and set here are 0x00BBGGRR; the colour
// given to DrawRecords and Print is 0x00RRGGBB. The context of DrawRecords, Print and ExecuteRecords is the
// command being executed, or null; nothing reads it.
class TextWindow {
 public:
  TextWindow() = default;
  TextWindow(const TextWindow&) = delete;
  TextWindow& operator=(const TextWindow&) = delete;
  virtual ~TextWindow() = default;

  // Every pixel of the text takes the colour, fully transparent.
  virtual void Clear(uint32_t colour) = 0;
  virtual void SetCursor(int x, int y) = 0;
  // The cursor to the start of the next line.
  virtual void NewLine() = 0;
  virtual void GetCursor(POINT* out) = 0;
  // The width of a double-byte character and the line height.
  virtual void GetFontSize(SIZE* out) = 0;
  virtual uint32_t GetTextColour() = 0;
  virtual uint32_t GetOutlineColour() = 0;
  virtual uint32_t GetShadowColour() = 0;
  virtual void SetTextColour(uint32_t colour) = 0;
  virtual void SetOutlineColour(uint32_t colour) = 0;
  virtual void SetShadowColour(uint32_t colour) = 0;
  // Characters size pixels high and wide, lines size + extra apart, in the face (null: "ＭＳ ゴシック").
  virtual void SetFont(int size, int extra, const char* face) = 0;
  virtual int GetStateWord() = 0;
  virtual int GetWidth() = 0;
  virtual int GetHeight() = 0;
  virtual void Hide() = 0;
  virtual void Show() = 0;
  // Sets the text colour, the delay, the callback with its word and the wait switch (1), then executes the
  // records.
  virtual void DrawRecords(ScriptCommand* context, uint32_t colour, int delay, const CharRecord* records,
                           TextWindowCallback on_char, intptr_t word) = 0;
  // DrawRecords of the text's records (ExpandMessageText into a buffer of kCharRecordBufferSize).
  virtual void Print(ScriptCommand* context, uint32_t colour, int delay, const char* text,
                     TextWindowCallback on_char, intptr_t word);
  // Each record in turn up to the terminator. After a character, when both the delay and the wait switch
  // are nonzero: the callback, then, unless a control key is held, a wait of the delay that a click, a key
  // or a held skip key cuts short. Exceptions from the callback or the wait leave at once; what was drawn
  // stays.
  virtual void ExecuteRecords(ScriptCommand* context, const CharRecord* records) = 0;
  // Shows the wait icon and turns frames until the player goes on (or the voice on the channel ends);
  // answers the pressed input word that ended the wait, or 0.
  virtual uint32_t WaitClick(int icon, int channel) = 0;
  virtual void SetStyle(int style) = 0;
  virtual int GetStyle() = 0;
  // The wait icon's task, not linked to any level: icon set 0 or 1 of the system image, the voice's
  // streaming channel (-1: none). Its state word is -1 once the wait is over.
  virtual ACT* MakeWaitIcon(int icon, int channel) = 0;

  TextWindowCallback charCallback = nullptr;  // after each character that waits
  intptr_t callbackWord = 0;
  int32_t charDelay = 0;     // milliseconds after each character
  int32_t waitSwitch = 0;    // 0: no wait after characters whatever the delay
  int32_t autoWait = 0;      // the auto-advance wait in milliseconds, set by text lines for the page wait
};
