#include "gui/DisabledWindows.h"

#include <algorithm>

namespace keelhall {
namespace {

// The outermost first. Never destroyed: a control may be enabled after this module's static objects are gone.
std::vector<TDisabledWindows*>& Scopes() {
  static auto& scopes = *new std::vector<TDisabledWindows*>;
  return scopes;
}

BOOL CALLBACK CollectVisible(HWND window, LPARAM windows) noexcept {
  if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> VisibleWindows() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), CollectVisible, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

TDisabledWindows::TDisabledWindows(HWND except) {
  std::vector<HWND> windows = VisibleWindows();
  std::erase(windows, except);
  for (const HWND window : windows) entries_.push_back({window, IsWindowEnabled(window) != FALSE});
  Scopes().push_back(this);
  for (const HWND window : windows) EnableWindow(window, FALSE);
}

TDisabledWindows::~TDisabledWindows() {
  std::erase(Scopes(), this);
  for (const TEntry& entry : entries_) {
    if (entry.enabled_afterwards) EnableWindow(entry.window, TRUE);
  }
}

void SetWindowEnabled(HWND window, bool enabled) {
  for (TDisabledWindows* scope : Scopes()) {
    const auto entry = std::ranges::find(scope->entries_, window, &TDisabledWindows::TEntry::window);
    if (entry == scope->entries_.end()) continue;
    entry->enabled_afterwards = enabled;
    return;
  }
  EnableWindow(window, enabled);
  // Windows takes the focus from a window that is disabled, leaves it active, and never gives the focus back.
  if (enabled && GetActiveWindow() == window && !GetFocus()) SetFocus(window);
}

}  // namespace keelhall
