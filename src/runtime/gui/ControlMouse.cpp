// How mouse messages become a control's presses, clicks and menus.
#include "gui/Action.h"
#include "gui/DragSession.h"
#include "gui/Menus.h"
#include "gui/Pointer.h"
#include "gui/WinControl.h"

namespace keelhall {
namespace {

// The message's own flags cover Shift, Ctrl and three buttons but have no bit for Alt, so Alt
// alone is taken from the key state. MK_SHIFT | MK_LBUTTON with Alt held gives ssShift, ssLeft and
// ssAlt.
TShiftState MouseShiftState(WPARAM keys) {
  constexpr std::pair<WPARAM, TShiftStateItem> kFlags[] = {{MK_SHIFT, ssShift},
                                                           {MK_CONTROL, ssCtrl},
                                                           {MK_LBUTTON, ssLeft},
                                                           {MK_RBUTTON, ssRight},
                                                           {MK_MBUTTON, ssMiddle}};
  TShiftState shift = CurrentShiftState() & TShiftState{ssAlt};
  for (const auto& [flag, item] : kFlags) shift.Set(item, keys & flag);
  return shift;
}

}  // namespace

// Entering, leaving and the mouse messages have calls of their own; what is left goes straight to
// DefaultHandler.
void TControl::WndProc(TMessage& message) {
  if (message.Msg == CM_MOUSEENTER) return MouseEnter();
  if (message.Msg == CM_MOUSELEAVE) return MouseLeave();
  if (IsButtonOrMoveMessage(message.Msg)) return HandleMouseMessage(message);
  DefaultHandler(message);
}

void TControl::HandleMouseMessage(TMessage& message) {
  const auto [x, y] = static_cast<POINT>(PointOf(message.LParam));
  TShiftState shift = MouseShiftState(message.WParam);
  const bool twice =
      message.Msg == WM_LBUTTONDBLCLK || message.Msg == WM_RBUTTONDBLCLK || message.Msg == WM_MBUTTONDBLCLK;
  // Without csDoubleClicks the second press counts as a plain one, so down, up, double, up ends in
  // two calls of Click instead of one Click and one DblClick.
  shift.Set(ssDouble, twice && control_style_.Has(csDoubleClicks));

  // An automatic drag takes the whole press: neither DefaultHandler nor OnMouseDown gets it.
  // Dragging starts at once, docking only after the mouse has moved.
  if (message.Msg == WM_LBUTTONDOWN && DragMode == dmAutomatic) return BeginDrag(DragKind == dkDrag);
  DefaultHandler(message);
  // The default handling may have led to the control being freed; none of the calls below may be
  // made then.
  if (IsDestroying()) return;
  switch (message.Msg) {
    case WM_MOUSEMOVE:
      return MouseMove(shift, x, y);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      return PressLeftButton(shift, {x, y});
    case WM_LBUTTONUP:
      return ReleaseLeftButton(shift, {x, y});
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      return MouseDown(mbRight, shift, x, y);
    case WM_RBUTTONUP:
      return MouseUp(mbRight, shift, x, y);
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      return MouseDown(mbMiddle, shift, x, y);
    case WM_MBUTTONUP:
      return MouseUp(mbMiddle, shift, x, y);
  }
}

void TControl::PressLeftButton(TShiftState shift, TPoint position) {
  if (control_style_.Has(csCaptureMouse)) SetMouseCapture(true);
  // Set before MouseDown runs, so that handlers already find the press recorded. A double press
  // leaves it false, and its release therefore makes no second Click.
  pressed_ = control_style_.Has(csClickEvents) && !shift.Has(ssDouble);
  MouseDown(mbLeft, shift, position.x, position.y);
  if (shift.Has(ssDouble) && control_style_.Has(csClickEvents) && !IsDestroying()) DblClick();
}

void TControl::ReleaseLeftButton(TShiftState shift, TPoint position) {
  // A press that has lost the mouse since, to a dialog or to a window being dragged, makes no click.
  const bool captures = control_style_.Has(csCaptureMouse);
  // The flag is cleared whatever the outcome, and the capture is tested here because the next line
  // gives it up.
  const bool pressed = std::exchange(pressed_, false) && (!captures || MouseCapture());
  // Given up before Click, so that a handler that opens a menu or a dialog does not find the mouse
  // still held.
  if (captures) SetMouseCapture(false);
  // A captured mouse also reports releases outside the control; those end the press without a
  // Click. Click comes before MouseUp, and may free the control.
  if (pressed && ClientRect().Contains(position)) Click();
  if (!IsDestroying()) MouseUp(mbLeft, shift, position.x, position.y);
}

void TControl::Click() {
  // Click can be called outside any message, so it has to keep the control in memory itself while
  // the action and the handler run.
  const KeepAlive keep(*this);
  if (action_) action_->Execute();
  Fire(OnClick);
}

void TControl::DblClick() { Fire(OnDblClick); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Fire(OnMouseDown, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) { Fire(OnMouseMove, shift, x, y); }

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Fire(OnMouseUp, button, shift, x, y);
}

void TControl::MouseEnter() { Fire(OnMouseEnter); }

void TControl::MouseLeave() { Fire(OnMouseLeave); }

bool TControl::ContextPopup(TPoint position) {
  const KeepAlive keep(*this);
  bool handled = false;
  Fire(OnContextPopup, position, handled);
  // A control freed by its handler counts as handled, so that no other menu opens in its place.
  if (handled || IsDestroying()) return true;
  if (!popup_menu_) return false;
  const TPoint at = ClientToScreen(position);
  popup_menu_->Popup(at.x, at.y);
  return true;
}

// A control without a window gets its mouse messages through its parent's; with no parent there is
// none.
HWND TControl::InputWindow() const { return parent_ ? parent_->WindowHandle() : nullptr; }

bool TControl::MouseCapture() const { return Pointer().Captor() == this; }

void TControl::SetMouseCapture(bool value) {
  // Acts on a change only, so giving up a capture that this control does not hold leaves another
  // control's capture alone.
  if (value != MouseCapture()) Pointer().Capture(value ? this : nullptr, value ? InputWindow() : nullptr);
}

void TControl::BeginDrag(bool immediate) { TDragSession::Begin(*this, immediate); }

void TControl::EndDrag(bool drop) {
  // A drag that another control started is not ended from here.
  if (Dragging()) TDragSession::End(drop);
}

bool TControl::Dragging() const { return TDragSession::Source() == this; }

}  // namespace keelhall
