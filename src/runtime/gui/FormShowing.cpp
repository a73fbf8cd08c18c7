// How a form is placed, shown, run modally and closed.
#include <algorithm>

#include "gui/Application.h"
#include "gui/DisabledWindows.h"
#include "gui/Form.h"
#include "gui/Pointer.h"
#include "gui/Screen.h"
#include "rtl/Exceptions.h"

namespace keelhall {
namespace {

bool CanBeActive(HWND window) { return IsWindowVisible(window) && IsWindowEnabled(window); }

}  // namespace

void TForm::Show() {
  const KeepAlive keep(*this);
  SetVisible(true);
  // A visible form loses its window with the window that owns it.
  UpdateShowing();
  if (Showing()) BringToFront();
}

void TForm::ShowingChanged() {
  if (Parent()) return TCustomControl::ShowingChanged();
  if (!Showing()) {
    const ScopeExit disappear([this] { Disappear(); });
    return Fire(OnHide);
  }
  ApplyPosition();
  const TRect placed = BoundsRect();
  try {
    Fire(OnShow);
  } catch (...) {
    Hide();
    throw;
  }
  if (!Showing()) return;
  if (BoundsRect().TopLeft() == placed.TopLeft() && BoundsRect() != placed) ApplyPosition();
  Appear();
}

void TForm::ApplyPosition() {
  if (!IsTopLevel() || position_ == poDesigned || position_ == poDefault || window_state_ != wsNormal) return;
  const TForm* over = nullptr;
  if (position_ == poOwnerFormCenter) over = dynamic_cast<const TForm*>(Owner());
  if (position_ != poScreenCenter && !over) over = Application().MainForm();

  TRect around(0, 0, Screen().Width(), Screen().Height());
  if (over && over != this && over->Showing() && over->WindowState() != wsMinimized)
    around = over->BoundsRect();
  const TRect desktop = Screen().DesktopRect();
  const int left = std::min(around.left + (around.Width() - Width()) / 2, desktop.right - Width());
  const int top = std::min(around.top + (around.Height() - Height()) / 2, desktop.bottom - Height());
  SetBounds(std::max<int>(left, desktop.left), std::max<int>(top, desktop.top), Width(), Height());
}

void TForm::Appear() {
  constexpr int kCommands[] = {SW_SHOWNORMAL, SW_SHOWMINNOACTIVE, SW_SHOWMAXIMIZED};
  ShowWindow(WindowHandle(), IsTopLevel() ? kCommands[window_state_] : SW_SHOWNA);
  // It may have been activated while hidden, when no control could take the focus.
  if (Active() && GetFocus() == WindowHandle()) FocusActiveControl();
}

void TForm::Disappear() {
  const HWND window = WindowHandle();
  window_state_ = WindowState();
  // Left alone, Windows would activate the hidden owner or another program.
  if (window && GetActiveWindow() == window) {
    for (const TForm* form : Screen().Forms()) {
      if (form == this || !form->IsTopLevel() || !CanBeActive(form->WindowHandle())) continue;
      SetActiveWindow(form->WindowHandle());
      break;
    }
  }
  ShowWindow(window, SW_HIDE);
}

TModalResult TForm::ShowModal() {
  if (Visible() || !Enabled() || modal_ || !IsTopLevel()) {
    throw EInvalidOperation(L"Cannot make a visible or disabled window modal");
  }
  const KeepAlive keep(*this);
  if (const HWND captor = GetCapture()) SendMessageW(captor, WM_CANCELMODE, 0, 0);
  ReleaseCapture();
  Pointer().Hover(nullptr);

  const HWND active = GetActiveWindow();
  const HWND focus = GetFocus();
  const ScopedValue modal(modal_, true);
  modal_result_ = mrNone;
  // The other windows are enabled before this one goes, or none of them could take over from it.
  const ScopeExit finish([&] {
    if (CanBeActive(active)) {
      SetActiveWindow(active);
      if (IsChild(active, focus) && CanBeActive(focus)) ::SetFocus(focus);
    }
    Application().Guarded(this, [this] { Hide(); });
  });
  // Without an owner it could get behind the disabled windows, where the user would not find it.
  if (!GetWindow(Handle(), GW_OWNER)) {
    const HWND owner = GetAncestor(Application().Handle(), GA_ROOT);
    SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  }
  const TDisabledWindows others(Handle());
  Show();
  RunModalLoop();
  return modal_result_;
}

void TForm::RunModalLoop() {
  while (true) {
    if (modal_result_ != mrNone) {
      TCloseAction action = caNone;
      Application().Guarded(this, [&] { action = AskToClose(); });
      if (action == caFree) Release();
      if (action != caNone) return;
      modal_result_ = mrNone;
    }
    if (!Showing() || !Application().HandleMessage()) {
      modal_result_ = mrCancel;
      return;
    }
  }
}

void TForm::RaiseModalForm() {
  for (const TForm* form : Screen().Forms()) {
    if (!form->modal_ || !CanBeActive(form->WindowHandle())) continue;
    SetForegroundWindow(form->WindowHandle());
    return;
  }
}

bool TForm::CloseQuery() {
  bool can_close = true;
  Fire(OnCloseQuery, can_close);
  return can_close;
}

TCloseAction TForm::AskToClose() {
  if (!CloseQuery()) return caNone;
  TCloseAction action = caHide;
  Fire(OnClose, action);
  return action;
}

void TForm::Close() {
  if (modal_) return SetModalResult(mrCancel);
  const KeepAlive keep(*this);
  const bool main = Application().MainForm() == this;
  const TCloseAction action = AskToClose();
  if (action == caNone) return;
  if (action == caMinimize) return SetWindowState(wsMinimized);
  if (main) return Application().Terminate();
  Hide();
  if (action == caFree) Release();
}

void TForm::Release() {
  if (const HWND window = Handle()) PostMessageW(window, CM_RELEASE, 0, 0);
}

}  // namespace keelhall
