/*
 * Draws runs of text records onto a transparent canvas, pausing between characters. SetFont
 * prepares two fonts of one face, and DrawRecords picks the drawing path by the anti-alias style;
 * ExecuteRecords then walks the records and AfterChar does the waiting after a character. The pen,
 * style and fonts sit in state_ and last from one call to the next. The waits run whole frames, so
 * the display is redrawn, and exceptions can be thrown, in the middle of a run.
 */
#include "game/message_window.h"

#include "core/sjis.h"
#include "game/default_font.h"
#include "game/input_state.h"
#include "game/input_wait.h"
#include "graphics/font.h"

namespace {

constexpr int kInitialStyle = TEXT_BOLD | TEXT_SHADOW;
constexpr uint32_t kControlKeys = INPUT_LCTRL | INPUT_RCTRL;
constexpr int kGlyphMode = 1;  // anti-aliased over the text image's transparency

// The glyph font open on the text image while records run, the state pointing at the open session. The
// session holds a reference, so that a font replaced meanwhile still ends its own session.
class GlyphSession {
 public:
  GlyphSession(TextState& state, Font* font, Image* image) : state_(state), font_(font) {
    font_->AddRef();
    font_->BeginDraw(&record_, image, kGlyphMode);
    state_.glyphRecord = &record_;
  }
  ~GlyphSession() {
    // SetFont may already have cleared the pointer during the run, so only this session's own
    // record is taken out.
    if (state_.glyphRecord == &record_) state_.glyphRecord = nullptr;
    font_->EndDraw(&record_);
    font_->Release();
  }
  GlyphSession(const GlyphSession&) = delete;
  GlyphSession& operator=(const GlyphSession&) = delete;

 private:
  TextState& state_;
  Font* font_;
  FontDrawRecord record_;
};

}  // namespace

MessageWindow::MessageWindow(int width, int height) : CanvasSprite32(width, height) {
  blit.flags = BLIT_SRCTRANS;
  state_.font = g_DefaultFont;
  state_.layout = RECT{0, 0, width, height};
  state_.style = kInitialStyle;
}

MessageWindow::~MessageWindow() {
  ownFont_.reset();
  if (glyphFont_ != nullptr) glyphFont_->Release();
}

void MessageWindow::Clear(uint32_t colour) { CanvasImage().FillRect(nullptr, colour, 0); }

void MessageWindow::SetCursor(int x, int y) {
  state_.penX = x;
  state_.penY = y;
}

void MessageWindow::NewLine() {
  state_.penX = 0;
  state_.penY += state_.lineHeight;
}

void MessageWindow::GetCursor(POINT* out) { *out = POINT{state_.penX, state_.penY}; }

void MessageWindow::GetFontSize(SIZE* out) { *out = SIZE{state_.charWidth, state_.lineHeight}; }

int MessageWindow::GetWidth() { return RectWidth(CanvasImage().Bounds()); }

int MessageWindow::GetHeight() { return RectHeight(CanvasImage().Bounds()); }

void MessageWindow::SetFont(int size, int extra, const char* face) {
  // Both fonts in the same face, so that the two drawing paths agree.
  const char* const name = face != nullptr ? face : "ＭＳ ゴシック";
  // Point the state back at the default font before the old ones go; it also stays the fallback
  // when Create gives no font.
  state_.font = g_DefaultFont;
  state_.glyphFont = nullptr;
  state_.glyphRecord = nullptr;  // a session in progress ends on its own font
  ownFont_.reset();
  if (glyphFont_ != nullptr) glyphFont_->Release();
  glyphFont_ = nullptr;

  host::LogFont description;
  description.height = size;
  description.width = 0;
  description.weight = host::kFontWeightNormal;
  description.charSet = host::kShiftJisCharset;
  description.outPrecision = 4;   // TrueType
  description.clipPrecision = 0;
  description.quality = 2;        // proof
  description.pitchAndFamily = 0x31;  // fixed pitch, modern
  SjisCopy(description.faceName, sizeof description.faceName, name);
  ownFont_ = host::Font::Create(description);
  if (ownFont_) state_.font = ownFont_.get();
  state_.charWidth = size;
  state_.lineHeight = size + extra;

  // The reference that comes with creation is kept by the window and released by the next SetFont
  // or the destructor.
  glyphFont_ = new Font;
  glyphFont_->SetFace(name, size);
  state_.glyphFont = glyphFont_;
}

void MessageWindow::DrawRecords(ScriptCommand* context, uint32_t colour, int delay, const CharRecord* records,
                                TextWindowCallback on_char, intptr_t word) {
  // Only this argument is swapped; the value of a CHARREC_COLOUR record is stored as it comes, so
  // it must already be in the state's order.
  state_.mainColour = SwapRedBlue(colour);
  charDelay = delay;
  charCallback = on_char;
  callbackWord = word;
  waitSwitch = 1;
  state_.callback = nullptr;
  if ((state_.style & TEXT_ANTIALIAS) == 0 || glyphFont_ == nullptr) {
    state_.glyphRecord = nullptr;
    ExecuteRecords(context, records);
    return;
  }
  // Closed by its destructor, so a quit or menu exception thrown from a wait inside still ends the
  // session.
  const GlyphSession session(state_, glyphFont_, &CanvasImage());
  ExecuteRecords(context, records);
}

void MessageWindow::ExecuteRecords(ScriptCommand* /*context*/, const CharRecord* records) {
  const auto set_style = [this](int bit, intptr_t on) { state_.style = on != 0 ? state_.style | bit : state_.style & ~bit; };
  // The list carries no length: it must end with CHARREC_END. Unknown kinds are passed over.
  for (const CharRecord* record = records; record->kind != CHARREC_END; ++record) {
    switch (record->kind) {
      case CHARREC_CHAR:
        CanvasImage().DrawChar(&state_, static_cast<int>(record->value & 0xFFFF));
        AfterChar();
        break;
      case CHARREC_DELAY:
        charDelay = static_cast<int32_t>(record->value);
        break;
      case CHARREC_COLOUR:
        state_.mainColour = static_cast<uint32_t>(record->value);
        break;
      case CHARREC_BOLD:
        set_style(TEXT_BOLD, record->value);
        break;
      case CHARREC_WAIT:
        waitSwitch = static_cast<int32_t>(record->value);
        break;
      case CHARREC_SHADOW:
        set_style(TEXT_SHADOW, record->value);
        break;
      case CHARREC_OUTLINE:
        set_style(TEXT_OUTLINE, record->value);
        break;
      default:
        break;
    }
  }
}

void MessageWindow::AfterChar() {
  // A delay of 0 has to stop here, since WaitInputTimeout takes 0 ms as a wait without limit until
  // a click or skip key. The callback is left out as well.
  if (charDelay == 0 || waitSwitch == 0) return;
  if (charCallback != nullptr) charCallback(callbackWord);
  // With either control key held the text runs on without a wait, but the callback has already
  // been called.
  if ((g_Input.down & kControlKeys) != 0) return;
  WaitInputTimeout(static_cast<uint32_t>(charDelay), kWaitClick | kWaitSkipKey);
}
