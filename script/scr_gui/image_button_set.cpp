/*
 * Keeps a screen's picture buttons, lights the one under the pointer and waits for a choice.
 * Entries and hit rectangles sit in two parallel vectors, so an index from the hover tracker also
 * names the sprite. Buttons must be added and attached before WaitChoice, which steps frames and
 * tracks the pointer in each.
 */
#include "script/scr_gui/image_button_set.h"

#include "game/display_objects.h"
#include "game/frame_step.h"
#include "game/input_state.h"
#include "graphics/screen.h"
#include "graphics/sprite.h"
#include "script/scr_gui/screen_sprites.h"

int ImageButtonSet::Add(Image* picture, const ImageButton& button, unsigned flags) {
  Entry entry;
  entry.sprite = MakeSprite(picture, &button.normal, button.x, button.y, flags);
  entry.normal = button.normal;
  entry.highlighted = button.highlighted;
  entry.enabled = button.enabled;
  buttons_.push_back(entry);
  hits_.push_back(button.hit);
  return Count() - 1;
}

void ImageButtonSet::Attach(int index) { g_Screen->AddChild(buttons_[index].sprite); }

void ImageButtonSet::AttachAll() {
  for (int i = 0; i < Count(); ++i) Attach(i);
}

// The hover state and lit_ are forgotten too, since an old index would point past the emptied
// vectors at the next Track.
void ImageButtonSet::Clear() {
  for (Entry& entry : buttons_) entry.sprite->Destroy();
  buttons_.clear();
  hits_.clear();
  hover_ = HoverTracker{};
  lit_ = -1;
}

void ImageButtonSet::SetVisible(bool visible) {
  for (Entry& entry : buttons_) visible ? entry.sprite->Show() : entry.sprite->Hide();
}

void ImageButtonSet::Reset() {
  for (Entry& entry : buttons_) entry.sprite->SetCell(&entry.normal);
  hover_ = HoverTracker{};
  lit_ = -1;
}

// Accepts -1, which Track passes when no button was or is under the pointer.
void ImageButtonSet::Light(int index, bool on) {
  if (index < 0 || !buttons_[index].enabled) return;
  Entry& entry = buttons_[index];
  entry.sprite->SetCell(on ? &entry.highlighted : &entry.normal);
}

// Cells change only when the button under the pointer does: moving from button 0 to button 2
// restores 0, then lights 2. A disabled button is still answered, so callers must check enabled
// themselves.
int ImageButtonSet::Track(int x, int y) {
  const int under = hover_.Update(hits_.data(), Count(), x, y, nullptr);
  if (under != lit_) {
    Light(lit_, false);
    Light(under, true);
    lit_ = under;
  }
  return under;
}

// The frame comes first, so the press and the pointer position are read after it. The right button
// is tested before the left, so back wins when both are pressed in one frame.
int ImageButtonSet::WaitChoice(int back) {
  for (;;) {
    StepFrame();
    const int under = Track(g_Input.mouse_x, g_Input.mouse_y);
    if (back != -1 && (g_Input.pressed & INPUT_RBUTTON) != 0) return back;
    if ((g_Input.pressed & INPUT_LBUTTON) != 0 && under >= 0 && buttons_[under].enabled) return under;
  }
}
