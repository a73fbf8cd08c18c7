// What makes a dialog modal.
#pragma once

#include <vector>

#include "gui/WinControl.h"

namespace keelhall {

// Disables the thread's other visible windows until it ends.
class TDisabledWindows {
 public:
  explicit TDisabledWindows(HWND except) : except_(except) {
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(this));
    for (const HWND window : windows_) EnableWindow(window, FALSE);
  }
  TDisabledWindows(const TDisabledWindows&) = delete;
  TDisabledWindows& operator=(const TDisabledWindows&) = delete;
  ~TDisabledWindows() {
    for (const HWND window : windows_) {
      const TWinControl* control = FindControl(window);
      if (!control || control->Enabled()) EnableWindow(window, TRUE);
    }
  }

 private:
  static BOOL CALLBACK Collect(HWND window, LPARAM data) {
    auto& self = *reinterpret_cast<TDisabledWindows*>(data);
    if (window != self.except_ && IsWindowVisible(window) && IsWindowEnabled(window))
      self.windows_.push_back(window);
    return TRUE;
  }

  HWND except_;
  std::vector<HWND> windows_;
};

}  // namespace keelhall
