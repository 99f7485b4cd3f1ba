/*
 * Shows the message history as a screen of its own. BackLogView lays the texts out once, and
 * BackLogScreen then calls Frame until it answers false. Everything shown follows from first_, the
 * index of the top line: scrolling and dragging change it and set redraw_, and the next Frame
 * repaints text and faces. Icons are kept in content coordinates; subtracting first_ × 24 gives
 * their place on the screen.
 */
#include "script/scr_gui/back_log_screen.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/diagnostics.h"
#include "core/sjis.h"
#include "game/archives.h"
#include "game/display_objects.h"
#include "game/frame_step.h"
#include "game/input_state.h"
#include "game/message_window.h"
#include "game/system_image.h"
#include "graphics/canvas_sprite.h"
#include "graphics/image_ref.h"
#include "graphics/node_ref.h"
#include "graphics/screen.h"
#include "graphics/sprite.h"
#include "platform/streaming.h"
#include "script/scr_gui/back_log.h"
#include "script/scr_gui/back_log_faces.h"
#include "script/scr_gui/back_log_layout.h"
#include "script/scr_gui/run_state.h"
#include "script/scr_gui/screen_sprites.h"
#include "script/scr_gui/script_image.h"
#include "script/scr_gui/sound_commands.h"
#include "script/script_exception.h"

namespace {

// 25 lines of 24 pixels fill the screen height of 600 exactly.
constexpr int kVisibleLines = 25;
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kShadeLevel = 192;

constexpr int kWindowX = 124;
// Room for the layout's limit of 46 bytes at 12 pixels each, half the font size.
constexpr int kWindowWidth = 552;
constexpr int kFontSize = 24;
constexpr char kFontFace[] = "ＭＳ 明朝";
constexpr int kAntiAliased = 0x8000;
constexpr uint32_t kWhite = 0xFFFFFF;

constexpr char kFacePicture[] = "title/backlogface";
constexpr int kFaceSize = 48;
// A face shows when its entry starts on one of the first 24 lines shown.
constexpr int kFaceRange = 576;

// The scroll bar: cells of the system image, the thumb's range, the arrows' hit rectangles.
constexpr int kTrackX = 688;
constexpr int kTrackY = 16;
constexpr int kThumbX = 692;
constexpr int kThumbWidth = 24;
constexpr int kThumbHeight = 32;
// The thumb's top starts at the lower edge of the up arrow; at 532 its 32 pixels end at 564, where
// the down arrow begins.
constexpr int kThumbTop = 36;
constexpr int kThumbTravel = 496;  // to 532
constexpr RECT kUpArrow{688, 16, 720, 36};
constexpr RECT kDownArrow{688, 564, 720, 584};

constexpr int kVoiceChannel = 3;
constexpr uint32_t kLeaveKeys = INPUT_RBUTTON | INPUT_CANCEL;

// The screen's own nodes go on g_Screen above everything there.
template <class T>
T* Attach(NodeRef<T>& holder, T* node, int x, int y) {
  holder.reset(node);
  node->SetPositionF(static_cast<float>(x), static_cast<float>(y));
  g_Screen->AddChild(node);
  return node;
}

class BackLogView {
 public:
  BackLogView();
  ~BackLogView();
  BackLogView(const BackLogView&) = delete;
  BackLogView& operator=(const BackLogView&) = delete;

  // One frame; false once the player leaves.
  bool Frame();

 private:
  void Redraw();
  void PrintLine(std::string_view line);
  void DrawFaces();
  void ScrollTo(int first);
  void MoveThumb(int top);
  void Drag();
  void Click(int x, int y);
  bool IsVisible(const BackLogIcon& icon) const;

  // The order of these members matters: lines_ is computed from layout_, last_first_ from lines_,
  // and first_ from last_first_. The layout points into g_BackLog, so the list must not change
  // while the view lives.
  const BackLogLayout layout_ = LayOutBackLog(g_BackLog);
  const int lines_ = static_cast<int>(layout_.lines.size());
  // 100 lines give 75; 25 or fewer give 0, and nothing scrolls.
  const int last_first_ = std::max(lines_ - kVisibleLines, 0);  // the first line shown at the bottom
  const std::vector<BackLogFace> faces_ = ReadBackLogFaces();
  const ImageRef strip_;

  NodeRef<CanvasSprite32> shade_;
  NodeRef<MessageWindow> window_;
  NodeRef<Sprite> track_;
  NodeRef<Sprite> thumb_;
  RECT thumb_rect_{};

  int first_ = last_first_;
  bool redraw_ = true;
  bool dragging_ = false;
  // Distance from the thumb's top edge to the pointer when the drag began; without it the thumb
  // would jump to the pointer.
  int grab_ = 0;
  bool font_taken_ = false;  // the font change was applied here and is handed on when leaving
};

BackLogView::BackLogView() : strip_(LoadScriptImage(g_ScriptArchive, kFacePicture, 0)) {
  CanvasSprite32* shade = Attach(shade_, new CanvasSprite32(kScreenWidth, kScreenHeight), 0, 0);
  shade->blit.flags = BLEND_ALPHA;
  shade->blit.level = kShadeLevel;

  MessageWindow* window = Attach(window_, new MessageWindow(kWindowWidth, kScreenHeight), kWindowX, 0);
  window->SetFont(kFontSize, 0, kFontFace);
  window->SetStyle(kAntiAliased);
  window->charCallback = CheckAbort;

  const SpriteCell track = PictureCell(0, 240, 32, 568);
  track_.reset(AttachSprite(g_SystemImage, &track, kTrackX, kTrackY, BLIT_SRCTRANS));
  // When all lines fit, thumb_ stays empty: Frame then starts no drag and MoveThumb does nothing.
  if (lines_ > kVisibleLines) {
    const SpriteCell thumb = PictureCell(32, 240, kThumbWidth, kThumbHeight);
    thumb_.reset(AttachSprite(g_SystemImage, &thumb, kThumbX, kThumbTop + kThumbTravel, BLIT_SRCTRANS));
    // The sprite is already there; this call sets thumb_rect_, which the hit test in Frame needs.
    MoveThumb(kThumbTop + kThumbTravel);
  }
}

BackLogView::~BackLogView() {
  thumb_.reset();
  track_.reset();
  window_.reset();
  shade_.reset();
  // A replayed voice does not outlast the screen.
  StreamStop(kVoiceChannel);
  if (font_taken_) g_RunState |= RUNSTATE_FONT;
}

bool BackLogView::Frame() {
  StepFrame();
  if (g_RunState & RUNSTATE_FONT) {
    // Cleared so that one change sets the font once; the destructor raises the flag again.
    g_RunState &= ~RUNSTATE_FONT;
    font_taken_ = true;
    window_->SetFont(kFontSize, 0, kFontFace);
    redraw_ = true;
  }
  if (redraw_) Redraw();
  // During a drag the keys, wheel, arrows and faces are ignored, and so are the leave keys, until
  // Drag sees the left button up.
  if (dragging_) {
    Drag();
    return true;
  }

  const InputState& input = g_Input;
  const int x = input.mouse_x;
  const int y = input.mouse_y;
  const bool held_left = (input.repeat & INPUT_LBUTTON) != 0;
  if (thumb_ && held_left && PointInRect(thumb_rect_, x, y)) {
    dragging_ = true;
    grab_ = y - thumb_rect_.top;
  }
  if (input.pressed & INPUT_LBUTTON) Click(x, y);
  // The wheel counts by its sign only: one line a frame, however far it turned.
  const bool up = (input.repeat & INPUT_UP) || (held_left && PointInRect(kUpArrow, x, y)) || input.wheel > 0;
  if (up && first_ > 0) ScrollTo(first_ - 1);
  const bool down = (input.repeat & INPUT_DOWN) || (held_left && PointInRect(kDownArrow, x, y)) || input.wheel < 0;
  // With 100 lines, first_ 75 gives 75 + 25 = 100, and the view goes no further.
  if (down && first_ + kVisibleLines < lines_) ScrollTo(first_ + 1);
  return (input.pressed & kLeaveKeys) == 0;
}

void BackLogView::Redraw() {
  redraw_ = false;
  window_->SetCursor(0, 0);
  window_->Clear(0);
  // The faces are painted on this canvas too, so the fill also wipes those of the last position;
  // DrawFaces has to come after it.
  shade_->CanvasImage().FillRect(nullptr, 0x000000, 255);
  const int end = std::min(first_ + kVisibleLines, lines_);
  for (int line = first_; line < end; ++line) {
    PrintLine(layout_.lines[line]);
    window_->NewLine();
  }
  DrawFaces();
}

// Character by character, so that the text is shown as it was kept: nothing in it is expanded again.
void BackLogView::PrintLine(std::string_view line) {
  for (size_t at = 0; at < line.size();) {
    const size_t size = SjisCharSize(line.data(), at, line.size());
    // Room for a double-byte character and the zero that ends the string.
    char character[3] = {};
    std::copy_n(line.data() + at, size, character);
    window_->Print(nullptr, kWhite, 0, character, CheckAbort, 0);
    at += size;
  }
}

bool BackLogView::IsVisible(const BackLogIcon& icon) const {
  const int top = first_ * kBackLogLineHeight;
  return icon.rect.top >= top && icon.rect.top < top + kFaceRange;
}

void BackLogView::DrawFaces() {
  const int top = first_ * kBackLogLineHeight;
  BlitParams params;
  params.flags = BLIT_SRCTRANS;
  for (const BackLogIcon& icon : layout_.icons) {
    if (!IsVisible(icon)) continue;
    const int face = FindBackLogFace(faces_, icon.voice);
    if (face < 0) {
      // Reported at each redraw that would show the face. Click can still replay the voice, since
      // it tests only the rectangle.
      Assert("BackLog", "script/scr_gui", 3592, "ボイス番号が規定外です");
      continue;
    }
    const RECT cell{0, face * kFaceSize, kFaceSize, (face + 1) * kFaceSize};
    shade_->CanvasImage().Blit(icon.rect.left, icon.rect.top - top, strip_.get(), &cell, nullptr, &params);
  }
}

// The caller keeps first between 0 and last_first_.
void BackLogView::ScrollTo(int first) {
  first_ = first;
  redraw_ = true;
  if (last_first_ > 0) MoveThumb(kThumbTop + first_ * kThumbTravel / last_first_);
}

void BackLogView::MoveThumb(int top) {
  if (!thumb_) return;
  thumb_->SetPositionF(static_cast<float>(kThumbX), static_cast<float>(top));
  thumb_rect_ = RECT{kThumbX, top, kThumbX + kThumbWidth, top + kThumbHeight};
}

void BackLogView::Drag() {
  const int top = std::clamp(g_Input.mouse_y - grab_, kThumbTop, kThumbTop + kThumbTravel);
  // The reverse of ScrollTo, rounded down: with last_first_ 75, a top of 284 gives 248 × 75 / 496
  // = 37. The last position is reached only at 532.
  const int first = (top - kThumbTop) * last_first_ / kThumbTravel;
  if (first != first_) {
    first_ = first;
    redraw_ = true;
  }
  // Takes the pointer's own position, not the one computed from first_, so the thumb glides
  // between lines.
  MoveThumb(top);
  if (!(g_Input.down & INPUT_LBUTTON)) dragging_ = false;
}

void BackLogView::Click(int x, int y) {
  const int top = first_ * kBackLogLineHeight;
  for (const BackLogIcon& icon : layout_.icons) {
    if (!IsVisible(icon)) continue;
    RECT shown = icon.rect;
    MoveRect(shown, icon.rect.left, icon.rect.top - top);
    if (!PointInRect(shown, x, y)) continue;
    // Played again from its start, as the text line played it.
    StreamStop(kVoiceChannel);
    PlayBgmOrVoice(kVoiceChannel, std::string(icon.voice).c_str(), 0);
    return;
  }
  // A click that hits no face silences the voice.
  StreamStop(kVoiceChannel);
}

}  // namespace

void BackLogScreen() {
  std::optional<ScriptException> interrupted;
  {
    // The inner block ends the view's life before the exception is thrown on, so its sprites are
    // gone and the voice is stopped by then.
    BackLogView view;
    try {
      while (view.Frame()) {
      }
    } catch (const ScriptException& exception) {
      interrupted = exception;
    }
  }
  if (interrupted) throw *interrupted;
  StepFrame();
}
