// Keeps the user out of the host while a progress or wait window is up.
#pragma once

#include "gui/Form.h"

namespace keelhall {

// Disables the owner of that window if it has one; else the application window from inside a modal form or
// without a main form; else the main form. What several locks hold stays disabled until the last lets go.
class TUserWindowLock {
 public:
  explicit TUserWindowLock(TForm& busy_form) : busy_form_(busy_form) {}
  TUserWindowLock(const TUserWindowLock&) = delete;
  TUserWindowLock& operator=(const TUserWindowLock&) = delete;
  ~TUserWindowLock();

  void Lock();
  // Without a Lock before it, enables what that would disable.
  void Unlock();

 private:
  // At most one of the two is set.
  struct TTarget {
    Weak<TControl> control;
    HWND window = nullptr;

    bool operator==(const TTarget& other) const { return control == other.control && window == other.window; }
    void SetEnabled(bool value) const;
  };

  bool IsSavedFormModal() const { return saved_active_form_ && saved_active_form_->IsModal(); }
  TTarget ChooseTarget() const;

  TForm& busy_form_;
  Weak<TForm> saved_active_form_;
  TTarget target_;
};

}  // namespace keelhall
