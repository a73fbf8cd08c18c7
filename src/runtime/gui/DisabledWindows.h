// What makes a dialog modal.
#pragma once

#include <vector>

#include "rtl/Win32.h"

namespace keelhall {

// The top-level ones of the calling thread.
std::vector<HWND> VisibleWindows();

// Disables the thread's other visible windows until it ends.
class [[nodiscard]] TDisabledWindows {
 public:
  explicit TDisabledWindows(HWND except);
  TDisabledWindows(const TDisabledWindows&) = delete;
  TDisabledWindows& operator=(const TDisabledWindows&) = delete;
  ~TDisabledWindows();

 private:
  friend void SetWindowEnabled(HWND window, bool enabled);

  struct TEntry {
    HWND window;
    bool enabled_afterwards;
  };

  std::vector<TEntry> entries_;
};

// Like EnableWindow, but a window that waits for a modal dialog takes the new state when that has ended.
void SetWindowEnabled(HWND window, bool enabled);

}  // namespace keelhall
