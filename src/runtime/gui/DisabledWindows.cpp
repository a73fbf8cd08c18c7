#include "gui/DisabledWindows.h"

#include "gui/WinControl.h"

namespace keelhall {

TDisabledWindows::TDisabledWindows(HWND except) : except_(except) {
  EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(this));
  for (const HWND window : windows_) EnableWindow(window, FALSE);
}

TDisabledWindows::~TDisabledWindows() {
  for (const HWND window : windows_) {
    const TWinControl* control = FindControl(window);
    if (!control || control->Enabled()) EnableWindow(window, TRUE);
  }
}

BOOL CALLBACK TDisabledWindows::Collect(HWND window, LPARAM data) {
  auto& self = *reinterpret_cast<TDisabledWindows*>(data);
  if (window != self.except_ && IsWindowVisible(window) && IsWindowEnabled(window))
    self.windows_.push_back(window);
  return TRUE;
}

}  // namespace keelhall
