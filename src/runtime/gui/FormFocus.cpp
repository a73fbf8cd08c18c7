// A form's activation, and the focus among its controls.
#include <algorithm>

#include "gui/Form.h"
#include "gui/Screen.h"

namespace keelhall {

bool TForm::Active() const { return HandleAllocated() && GetActiveWindow() == WindowHandle(); }

void TForm::HandleActivation(bool active) {
  if (!active) return Fire(OnDeactivate);
  if (!IsWindowEnabled(WindowHandle())) return RaiseModalForm();
  std::vector<TForm*>& forms = Screen().forms_;
  if (std::erase(forms, this)) forms.insert(forms.begin(), this);
  if (!IsIconic(WindowHandle())) FocusActiveControl();
  Fire(OnActivate);
}

void TForm::SetFocus() {
  if (Parent()) return TCustomControl::SetFocus();
  if (IsWindowVisible(WindowHandle()) && Enabled()) FocusActiveControl();
}

void TForm::FocusActiveControl() {
  if (!active_control_ || !active_control_->CanFocus()) active_control_ = NextControl(nullptr, true, false);
  const bool ready = active_control_ && active_control_->Showing();
  ::SetFocus(ready ? active_control_->WindowHandle() : WindowHandle());
}

void TForm::FocusGained(HWND previous) {
  if (active_control_ && active_control_->Showing()) return active_control_->SetFocus();
  TCustomControl::FocusGained(previous);
}

void TForm::SetActiveControl(TWinControl* control) {
  if (control && (control == this || !ContainsControl(control))) return;
  active_control_ = control;
  if (!Active()) return;
  if (control) return control->SetFocus();
  ::SetFocus(WindowHandle());
}

TWinControl* TForm::NextControl(TWinControl* from, bool forward, bool siblings_only) const {
  std::vector<TWinControl*> order;
  CollectTabOrder(order);
  if (!forward) std::ranges::reverse(order);
  if (const auto start = std::ranges::find(order, from); start != order.end())
    std::ranges::rotate(order, start + 1);
  const auto next = std::ranges::find_if(order, [&](const TWinControl* control) {
    return control->TabStop() && control->CanFocus() &&
           (!siblings_only || control->Parent() == from->Parent());
  });
  return next == order.end() ? nullptr : *next;
}

// Walks from the control that was entered last to this one: out of the parents that it does not share, and
// into its own. A handler that moves the focus takes the walk over.
void TForm::ControlFocused(TWinControl& control) {
  const KeepAlive keep(*this);
  active_control_ = &control;
  if (!entered_control_ || !ContainsControl(entered_control_)) entered_control_ = this;
  while (active_control_ == &control && entered_control_ && entered_control_ != &control) {
    TWinControl* step = entered_control_;
    const bool inward = step->ContainsControl(&control);
    if (inward) {
      for (step = &control; step->Parent() != entered_control_;) step = step->Parent();
    }
    entered_control_ = inward ? step : step->Parent();
    const KeepAlive keep_step(*step);
    inward ? step->DoEnter() : step->DoExit();
  }
}

// The control is being hidden, disabled or removed.
void TForm::ControlWithdrawn(TWinControl& control) {
  if (control.ContainsControl(entered_control_) && control.IsDestroying())
    entered_control_ = control.Parent();
  if (control.ContainsControl(active_control_)) active_control_ = nullptr;
  if (!IsDestroying() && control.ContainsControl(FindNearestControl(GetFocus()))) ::SetFocus(WindowHandle());
}

}  // namespace keelhall
