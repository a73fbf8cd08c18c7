#include "ui/f_UserWindowLock.h"

#include <algorithm>
#include <vector>

#include "gui/Application.h"
#include "gui/DisabledWindows.h"
#include "gui/Screen.h"

namespace keelhall {
namespace {

std::vector<const TUserWindowLock*> held_locks;

}  // namespace

TUserWindowLock::~TUserWindowLock() {
  if (std::ranges::count(held_locks, this)) Application().Guarded(nullptr, [this] { Unlock(); });
}

void TUserWindowLock::Lock() {
  saved_active_form_ = Screen().ActiveForm();
  // The user does not work in a progress or wait window, but in the form behind it.
  for (const TUserWindowLock* lock : held_locks) {
    if (saved_active_form_ == &lock->busy_form_) saved_active_form_ = lock->saved_active_form_;
  }
  target_ = ChooseTarget();
  held_locks.push_back(this);
  target_.SetEnabled(false);
}

// On purpose: with several busy windows up, the last one to go enables the host's window.
void TUserWindowLock::Unlock() {
  const bool held = std::erase(held_locks, this);
  if (!held) target_ = ChooseTarget();
  if (std::ranges::any_of(held_locks, [this](const auto* lock) { return lock->target_ == target_; })) return;
  // On purpose: a job that lets no message through leaves what the user typed and clicked meanwhile in the
  // queue, and the host would handle it once enabled: a second run of the job, letters in its edit, its
  // window closed. That of every window of the thread goes, the busy one's too: the system gives a key to the
  // window that has the focus when the key is taken from the queue, which is the host's once the busy window
  // is gone.
  if (held) Application().DiscardInput();
  target_.SetEnabled(true);
  if (target_.window && IsSavedFormModal()) saved_active_form_->BringToFront();
}

TUserWindowLock::TTarget TUserWindowLock::ChooseTarget() const {
  if (TComponent* owner = busy_form_.Owner()) return {.control = dynamic_cast<TControl*>(owner)};
  TForm* main_form = Application().MainForm();
  if (main_form && !IsSavedFormModal()) return {.control = main_form};
  return {.control = nullptr, .window = Application().Handle()};
}

void TUserWindowLock::TTarget::SetEnabled(bool value) const {
  if (control) control->SetEnabled(value);
  if (window) SetWindowEnabled(window, value);
}

}  // namespace keelhall
