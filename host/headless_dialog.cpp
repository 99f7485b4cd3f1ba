/*
 * Runs dialogs without a display by playing scripted actions. Each new view takes the oldest
 * script from a shared queue, so scripts must be queued before their dialogs are made and in the
 * same order. Each wait for the player then performs one action through DialogUser, which forwards
 * it to the dialog's record.
 */
#include <cstdio>
#include <deque>

#include "host/dialog_user.h"
#include "host/dialog_view.h"
#include "host/key.h"

namespace host {
namespace {

std::deque<std::vector<DialogStep>>& QueuedSteps() {
  static std::deque<std::vector<DialogStep>> steps;
  return steps;
}

// Shows nothing; in the player's place it plays the queued steps, then presses Escape, then gives up.
class HeadlessDialogView final : public DialogView {
 public:
  explicit HeadlessDialogView(DialogRecord& dialog) : dialog_(dialog) {
    // Without a script the first wait goes straight to Escape.
    if (QueuedSteps().empty()) return;
    steps_ = std::move(QueuedSteps().front());
    QueuedSteps().pop_front();
  }

  void Show() override {}
  void ControlChanged(const ControlState&) override {}
  void FocusChanged() override {}
  void CaptionChanged() override {}

  // With two steps, the first two waits play them, the third presses Escape and the fourth ends
  // the dialog with -1.
  void AwaitPlayer() override {
    DialogUser user(&dialog_);
    if (next_ < steps_.size()) {
      // The index advances before the step runs, so a step that leads to another wait on this view
      // gets the next step, not itself again.
      steps_[next_++](user);
    } else if (!escaped_) {
      escaped_ = true;
      user.Key(key::kEscape);
    } else {
      std::fprintf(stderr, "dialog %d: still open after its steps and Escape; ended\n", dialog_.dialog.id);
      // Ends a dialog that ignored Escape, which would otherwise keep waiting.
      dialog_.ended = true;
      dialog_.result = -1;
    }
  }

 private:
  DialogRecord& dialog_;
  std::vector<DialogStep> steps_;
  size_t next_ = 0;
  bool escaped_ = false;
};

}  // namespace

std::unique_ptr<DialogView> MakeHeadlessDialogView(DialogRecord& dialog) {
  return std::make_unique<HeadlessDialogView>(dialog);
}

void QueueDialogSteps(std::vector<DialogStep> steps) { QueuedSteps().push_back(std::move(steps)); }

int DialogUser::Id() const { return dialog_->dialog.id; }
std::string DialogUser::Caption() const { return dialog_->dialog.caption; }
void DialogUser::Click(int id) { dialog_->UserClick(id); }
void DialogUser::Select(int id, int index) { dialog_->UserSelect(id, index); }
void DialogUser::DoubleClick(int id, int index) { dialog_->UserDoubleClick(id, index); }
void DialogUser::Type(int id, const std::string& text) { dialog_->UserType(id, text); }
void DialogUser::Scroll(int id, uint32_t code, int position) { dialog_->UserScroll(id, code, position); }
void DialogUser::Focus(int id) { dialog_->UserFocus(id); }
void DialogUser::Key(uint32_t key) { dialog_->UserKey(key); }
void DialogUser::Close() { dialog_->UserClose(); }

}  // namespace host
