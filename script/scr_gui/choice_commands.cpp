#include "script/scr_gui/choice_commands.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/diagnostics.h"
#include "game/archives.h"
#include "game/button_frame_window.h"
#include "game/display_objects.h"
#include "game/frame_step.h"
#include "game/game_settings.h"
#include "game/input_state.h"
#include "game/input_wait.h"
#include "game/message_window.h"
#include "game/system_image.h"
#include "graphics/hover_tracker.h"
#include "graphics/image_ref.h"
#include "graphics/layer.h"
#include "graphics/node_ref.h"
#include "graphics/screen.h"
#include "graphics/sprite.h"
#include "script/scr_gui/background_fades.h"
#include "script/scr_gui/format_string.h"
#include "script/scr_gui/game_command.h"
#include "script/scr_gui/page_wait.h"
#include "script/scr_gui/presentation.h"
#include "script/scr_gui/run_state.h"
#include "script/scr_gui/screen_sprites.h"
#include "script/scr_gui/script_image.h"
#include "script/script_util.h"
#include "script/text_script.h"
#include "script/variables.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;
constexpr int16_t kHalf = 128;
constexpr int kFontSize = 32;
constexpr int kPixelsPerByte = 16;  // half the font size: a double-byte character is two bytes wide

// A choice ends skip and auto mode when the settings say so: skipping first, else auto.
void CancelSkipAndAuto() {
  if (g_Settings.text_skip2 == 0) return;
  if (g_SkipMode.mode != kSkipOff) {
    g_SkipMode.mode = kSkipOff;
    g_MessageBox->SetButtonLevel(ButtonFrameWindow::kSkip, kHalf);
  } else if (g_SkipMode.auto_advance != 0) {
    g_SkipMode.auto_advance = 0;
    g_MessageBox->SetButtonLevel(ButtonFrameWindow::kAuto, kHalf);
  }
}

// --- SEL: rows of text over the message box ---

// The frame cells exist for up to three rows, and the window holds three.
constexpr int kMaxRows = 3;
constexpr int kRowPitch = 42;
constexpr int kWindowWidth = 720;
constexpr int kWindowHeight = 126;

struct Row {
  const char* text = "";
  const char* label = "";
  int width = 0;  // 16 pixels a byte
  int x = 0;      // in the window
  int y = 0;
  RECT hit{};     // on the screen
};

std::vector<Row> RowsFrom(GameCommand& first) {
  std::vector<Row> rows;
  for (ScriptCommand* c = &first; c != nullptr && c->Type() == CommandType::SEL; c = c->NextCommand()) {
    if (rows.size() == kMaxRows) {
      DebugPrintf("SEL: a choice holds %d rows; '%s' and the rest are left out\n", kMaxRows,
                  c->Arg(1) != nullptr ? c->Arg(1) : "");
      break;
    }
    Row row;
    row.label = c->Arg(0) != nullptr ? c->Arg(0) : "";
    row.text = c->Arg(1) != nullptr ? c->Arg(1) : "";
    const int k = static_cast<int>(rows.size());
    row.width = kPixelsPerByte * static_cast<int>(std::strlen(row.text));
    row.x = (kWindowWidth - row.width) / 2;
    row.y = kRowPitch * k;
    const int top = 148 + kRowPitch * k;
    // Short rows share one wide target; a wide row is its own.
    row.hit = row.width < 416 ? RECT{192, top, 608, top + 40} : RECT{row.x + 40, top, row.x + 40 + row.width, top + 40};
    rows.push_back(row);
  }
  return rows;
}

// The row, cleared to transparent and printed again in the colour.
void PrintRow(MessageWindow& window, const Row& row, uint32_t colour) {
  const RECT area{row.x, row.y, row.x + row.width, row.y + kFontSize};
  window.CanvasImage().FillRect(&area, 0, 0);
  window.SetCursor(row.x, row.y);
  window.Print(nullptr, colour, 0, row.text, nullptr, 0);
}

void SetChoiceFont(MessageWindow& window) { window.SetFont(kFontSize, 0, g_Settings.font_name); }

// Frames until a row under the pointer is clicked; answers its index. A font change meanwhile prints the
// rows again in the new face, and is handed on to the message box afterwards.
int ChooseRow(MessageWindow& window, const std::vector<Row>& rows, bool* font_changed) {
  std::vector<RECT> hits;
  for (const Row& row : rows) hits.push_back(row.hit);
  HoverTracker tracker;
  int lit = -1;
  for (;;) {
    StepFrame();
    if ((g_RunState & RUNSTATE_FONT) != 0) {
      SetChoiceFont(window);
      g_RunState &= ~RUNSTATE_FONT;
      *font_changed = true;
      window.CanvasImage().FillRect(nullptr, 0, 0);
      for (const Row& row : rows) PrintRow(window, row, kWhite);
      lit = -1;
    }
    const int hovered = tracker.Update(hits.data(), static_cast<int>(hits.size()), g_Input.mouse_x, g_Input.mouse_y, nullptr);
    if (hovered != lit) {
      if (lit >= 0) PrintRow(window, rows[lit], kWhite);
      if (hovered >= 0) PrintRow(window, rows[hovered], kRed);
      lit = hovered;
    }
    if (hovered >= 0 && (g_Input.pressed & INPUT_LBUTTON) != 0) return hovered;
  }
}

// --- SSL: the turn banner and the picture buttons ---

constexpr int kBannerStep = 15;
constexpr uint32_t kBannerHoldMs = 2000;
constexpr uint32_t kBannerAfterMs = 500;
constexpr int kButtonTop = 197;
constexpr int kButtonHeight = 300;

struct PictureButton {
  const char* name;  // "select/SEL_" + name + "_0" and "_1"
  int x;
  int width;
  int result;
};
constexpr PictureButton kA{"A", 36, 170, 1};
constexpr PictureButton kB{"B", 222, 170, 2};
constexpr PictureButton kC{"C", 408, 170, 3};
constexpr PictureButton kD{"D", 594, 170, 4};
constexpr PictureButton kAB{"AB", 36, 356, 5};
constexpr PictureButton kCD{"CD", 408, 356, 6};

// The buttons a route offers: the flags of A or B join their buttons, those of C or D theirs.
std::vector<PictureButton> ButtonSet() {
  const bool ab = GetValue("A010", 0) != 0 || GetValue("B010", 0) != 0;
  const bool cd = GetValue("C010", 0) != 0 || GetValue("D010", 0) != 0;
  std::vector<PictureButton> set;
  if (ab) {
    set.push_back(kAB);
  } else {
    set.push_back(kA);
    set.push_back(kB);
  }
  if (cd) {
    set.push_back(kCD);
  } else {
    set.push_back(kC);
    set.push_back(kD);
  }
  return set;
}

void SetLevel(Sprite& sprite, int level) {
  sprite.blit.level = static_cast<int16_t>(level);
  sprite.SetChanged(DrawNode::kContentChanged);
}

// The banner "turnbg" with the turn's label over it fades in, stays two seconds (a click or a held skip key
// cuts it short) and fades out.
void ShowTurnBanner() {
  const ImageRef picture(LoadScriptImage(g_ScriptArchive, "turnbg", 0));
  const NodeRef<Sprite> banner(AttachSprite(picture.get(), nullptr, 0, 0, BLIT_SRCTRANS | BLEND_ALPHA));
  std::string text;
  FormatString(text, "ターン%2d", GetValue("TURN", 0) + 1);
  const int width = kPixelsPerByte * static_cast<int>(text.size());
  const NodeRef<MessageWindow> label(new MessageWindow(width, kFontSize));
  label->SetPositionF(static_cast<float>((800 - width) / 2), 284);
  label->SetFont(kFontSize, 0, g_Settings.font_name);
  label->SetStyle(label->GetStyle() | TEXT_ANTIALIAS);
  label->Print(nullptr, kWhite, 0, text.c_str(), nullptr, 0);
  label->blit.flags = BLIT_SRCTRANS | BLEND_ALPHA;
  g_Screen->AddChild(label.get());

  const auto show = [&](int level) {
    SetLevel(*banner, level);
    SetLevel(*label, level);
    StepFrame();
  };
  for (int level = 0; level <= 255; level += kBannerStep) show(level);
  WaitInputTimeout(kBannerHoldMs, kWaitClick | kWaitSkipKey);
  for (int level = 255; level >= 0; level -= kBannerStep) show(level);
  WaitInputTimeout(kBannerAfterMs, kWaitClick | kWaitSkipKey);
}

// The choice screen "select/selbg" with the route's buttons, until one is clicked; answers its result.
int ChooseRoute() {
  const ImageRef screen_picture(LoadScriptImage(g_ScriptArchive, "select/selbg", 0));
  const NodeRef<Sprite> screen(AttachSprite(screen_picture.get(), nullptr, 0, 0, 0));
  const std::vector<PictureButton> set = ButtonSet();
  // Pictures before the sprites that show them, so that the sprites go first.
  std::vector<ImageRef> pictures;
  std::vector<NodeRef<Sprite>> sprites;
  std::vector<RECT> hits;
  for (const PictureButton& button : set) {
    const std::string base = std::string("select/SEL_") + button.name;
    pictures.emplace_back(LoadScriptImage(g_ScriptArchive, (base + "_0").c_str(), 0));
    pictures.emplace_back(LoadScriptImage(g_ScriptArchive, (base + "_1").c_str(), 0));
    hits.push_back(RECT{button.x, kButtonTop, button.x + button.width, kButtonTop + kButtonHeight});
  }
  for (size_t k = 0; k < set.size(); ++k)
    sprites.emplace_back(AttachSprite(pictures[2 * k].get(), nullptr, set[k].x, kButtonTop, 0));

  HoverTracker tracker;
  int lit = -1;
  for (;;) {
    StepFrame();
    const int hovered = tracker.Update(hits.data(), static_cast<int>(hits.size()), g_Input.mouse_x, g_Input.mouse_y, nullptr);
    if (hovered != lit) {
      if (lit >= 0) sprites[lit]->SetImage(pictures[2 * lit].get());
      if (hovered >= 0) sprites[hovered]->SetImage(pictures[2 * hovered + 1].get());
      lit = hovered;
    }
    if (hovered >= 0 && (g_Input.pressed & INPUT_LBUTTON) != 0) return set[hovered].result;
  }
}

// After the choice screen the background is black and shown again, however the screen was left.
class BlackBackgroundAfter {
 public:
  BlackBackgroundAfter() = default;
  ~BlackBackgroundAfter() {
    g_BackgroundSprite->GetImage()->FillRect(nullptr, 0x000000, 255);
    g_BackgroundSprite->SetChanged(DrawNode::kContentChanged);
    g_BackgroundSprite->Show();
  }
  BlackBackgroundAfter(const BlackBackgroundAfter&) = delete;
  BlackBackgroundAfter& operator=(const BlackBackgroundAfter&) = delete;
};

}  // namespace

ScriptCommand* ExecuteSel(GameCommand& command) {
  CancelSkipAndAuto();
  g_MessageBox->Show();
  ShowBackgroundTransition();
  std::string label;
  {
    const WaitMenuItems menu_items;
    const std::vector<Row> rows = RowsFrom(command);
    const int n = static_cast<int>(rows.size());
    const SpriteCell cell = PictureCell(72, 240, 584, kRowPitch * n - 2);
    const NodeRef<Sprite> frame(new Sprite(g_SystemImage, &cell, BLIT_SRCTRANS | BLEND_ALPHA));
    frame->blit.level = kHalf;
    frame->SetPositionF(108, 148);
    g_LayerGroups[kMessageGroup]->AddChild(frame.get());

    const NodeRef<MessageWindow> window(new MessageWindow(kWindowWidth, kWindowHeight));
    window->SetPositionF(40, 152);
    SetChoiceFont(*window);
    window->SetStyle(window->GetStyle() | TEXT_ANTIALIAS);
    g_LayerGroups[kMessageGroup]->AddChild(window.get());
    for (const Row& row : rows) {
      window->SetCursor(row.x, row.y);
      window->Print(nullptr, kWhite, 0, row.text, nullptr, 0);
    }

    bool font_changed = false;
    label = rows[ChooseRow(*window, rows, &font_changed)].label;
    // The message box takes the new font at its next line.
    if (font_changed) g_RunState |= RUNSTATE_FONT;
  }
  ScriptCommand* target = nullptr;
  if (TakeDebugJump(command, &target)) return target;
  ScriptCommand* const chosen = command.Script()->FindLabel(label.c_str());
  if (chosen == nullptr) ThrowMissingLabel(command.Line(), label.c_str());
  return chosen;
}

ScriptCommand* ExecuteSsl(GameCommand& command) {
  int result = 0;
  {
    const WaitMenuItems menu_items;
    CancelSkipAndAuto();
    g_MessageBox->Hide();
    g_TextShown = 0;
    FadeOutBackground();
    g_BackgroundSprite->Hide();
    ShowTurnBanner();
    const BlackBackgroundAfter background;
    result = ChooseRoute();
  }
  ScriptCommand* target = nullptr;
  if (TakeDebugJump(command, &target)) return target;
  return command.Script()->ResolveJump(result);
}
