// Internal: which control has captured the mouse, which ones it is over, and the hint of the one it rests on.
#pragma once

#include <vector>

#include "gui/Control.h"
#include "gui/Timer.h"

namespace keelhall {

constexpr bool IsButtonOrMoveMessage(UINT message) {
  return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK;
}

constexpr TPoint PointOf(LPARAM packed) {
  return {static_cast<int16_t>(LOWORD(packed)), static_cast<int16_t>(HIWORD(packed))};
}

constexpr LPARAM Packed(TPoint point) { return MAKELPARAM(point.x, point.y); }

class TPointer {
 public:
  TPointer();

  // Null also when Windows has taken the capture from the control's window.
  TControl* Captor() const;
  // Nulls release the mouse.
  void Capture(TControl* control, HWND window);
  void CaptureLost(HWND window);

  // The mouse is over a control (or none), and so over its parents.
  void Hover(TControl* control);
  void CancelHint();
  // A hint waits for its time to show.
  bool HintDue() const { return hint_timer_.Enabled() && !hint_window_; }

 private:
  void HintTick();

  Weak<TControl> captor_;
  HWND captor_window_ = nullptr;
  // The innermost one first.
  std::vector<Weak<TControl>> hovered_;
  TTimer hint_timer_;
  Owned<TControl> hint_window_;
};

TPointer& Pointer();

}  // namespace keelhall
