// How a windowed control shares the mouse with its windowless children, and the keyboard with its form.
#include <algorithm>

#include "gui/Application.h"
#include "gui/Docking.h"
#include "gui/DragSession.h"
#include "gui/Form.h"
#include "gui/Pointer.h"
#include "gui/Screen.h"

namespace keelhall {

// Directs a window's input. Mouse messages go to the captor, to the windowless child beneath the
// pointer or to the control itself. Keys go first to a form that previews them, then to the
// control, and last to focus movement or accelerators. While a drag has a source, it takes over
// the button and move messages and the Escape key. A true result means that the message is
// finished; false lets WndProc carry on with it.
bool TWinControl::HandleInputMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_MOUSELEAVE:
      // Leaving this window may mean entering another control, so the hovered one is looked up
      // anew from the screen position. During a capture the hover stays as it is.
      if (!Pointer().Captor()) Pointer().Hover(FindControlAt(Screen().CursorPos()));
      return false;
    case WM_CANCELMODE:
      CancelPress();
      return false;
    case WM_CAPTURECHANGED:
      // LParam names the window that gains the capture. If it is this one, nothing has been lost.
      if (reinterpret_cast<HWND>(message.LParam) == window_.get()) return false;
      Pointer().CaptureLost(window_.get());
      if (TControl* source = TDragSession::Source(); source && !source->MouseCapture())
        source->EndDrag(false);
      return false;
    case WM_SETCURSOR:
      // The default procedure of a child window offers this message to its parent first, so WParam
      // may name a child, whose cursor must not be replaced from here.
      if (reinterpret_cast<HWND>(message.WParam) != window_.get() || LOWORD(message.LParam) != HTCLIENT)
        return false;
      return (message.Result = ShowCursorAtMouse());
    case WM_CONTEXTMENU:
      return ShowContextMenu(message.LParam);
    case WM_HELP:
      // Without a topic of the chosen kind, or without a handler, the default procedure passes the
      // request on to the parent window.
      if ((HelpType == htKeyword ? HelpKeyword.empty() : HelpContext == 0) || !Application().OnHelp)
        return false;
      Application().OnHelp(*this);
      return true;
    case WM_SETFOCUS:
      TakeFormFocus();
      // A handler may have sent the focus on.
      if (window_ && GetFocus() == window_.get()) FocusGained(reinterpret_cast<HWND>(message.WParam));
      return true;
    case WM_KILLFOCUS:
      FocusLost(reinterpret_cast<HWND>(message.WParam));
      return true;
    default:
      return IsButtonOrMoveMessage(message.Msg) ? RouteMouseMessage(message) : HandleKeyMessage(message);
  }
}

// False leaves the message to this control itself.
bool TWinControl::RouteMouseMessage(TMessage& message) {
  const TPoint position = PointOf(message.LParam);
  // During a drag no control sees these messages: they only move the drag, and the left button's
  // release ends it.
  if (TDragSession::Source()) {
    TDragSession::Track(ClientToScreen(position));
    if (message.Msg == WM_LBUTTONUP) TDragSession::End(true);
    return true;
  }

  TControl* captor = Pointer().Captor();
  // A captor counts only if its input comes through this window. The reference is weak because the
  // hint and hover calls below can run code that frees the target.
  Weak<TControl> target = captor && captor->InputWindow() == window_.get() ? captor : ControlAtPos(position);
  if (!target) target = this;
  // With a child at (20, 10), the point (25, 14) becomes (5, 4). A captor may also get points
  // outside itself: (15, 14) becomes (-5, 4).
  const TPoint local = target == this ? position : position - target->bounds_.TopLeft();
  if (message.Msg != WM_MOUSEMOVE) Pointer().CancelHint();
  // A tracking request lapses once WM_MOUSELEAVE has been sent, so each move renews it. The
  // release does too, since a leave during the capture was ignored.
  if (message.Msg == WM_MOUSEMOVE || message.Msg == WM_LBUTTONUP) {
    TRACKMOUSEEVENT tracking{sizeof tracking, TME_LEAVE, window_.get(), 0};
    TrackMouseEvent(&tracking);
  }
  if (message.Msg == WM_MOUSEMOVE) {
    // A captor whose pointer has strayed outside it is not hovered; its parent is named instead.
    Pointer().Hover(target->ClientRect().Contains(local) ? target.get() : target->Parent());
  }
  if (!target) return true;
  // For the control itself only a left press on a dock grabber is used up here; the rest goes on
  // to its own handling.
  if (target == this)
    return message.Msg == WM_LBUTTONDOWN && dock_manager_ && dock_manager_->PressGrabber(position);

  target->Perform(message.Msg, message.WParam, Packed(local));
  // The system turns this one into WM_CONTEXTMENU.
  if (message.Msg == WM_RBUTTONUP) DefaultHandler(message);
  return true;
}

// A control that is held down must not stay so when the release will go elsewhere.
void TWinControl::CancelPress() {
  TControl* captor = Pointer().Captor();
  if (!captor || captor->InputWindow() != window_.get()) return;
  if (captor->Dragging()) return captor->EndDrag(false);
  // The point (-1, -1) lies outside the client area, so the control sees a release that did not
  // happen over it.
  captor->Perform(WM_LBUTTONUP, 0, Packed({-1, -1}));
}

// The screen's cursor goes first, then that of the windowless child under the mouse, then this
// control's own. If all are crDefault, the system's handling decides.
bool TWinControl::ShowCursorAtMouse() {
  TCursor cursor = Screen().Cursor();
  if (cursor == crDefault) {
    if (const TControl* child = ControlAtPos(ScreenToClient(Screen().CursorPos()))) cursor = child->Cursor;
  }
  if (cursor == crDefault) cursor = Cursor;
  if (cursor == crDefault) return false;
  SetCursor(Screen().CursorHandle(cursor));
  return true;
}

bool TWinControl::ShowContextMenu(LPARAM screen_position) {
  // The system sends (-1, -1) when the menu was asked for by keyboard, so there is no mouse
  // position to use.
  if (PointOf(screen_position) == TPoint(-1, -1)) return ContextPopup(ClientRect().Center());
  const TPoint position = ScreenToClient(PointOf(screen_position));
  if (!ClientRect().Contains(position)) return false;
  TControl* child = ControlAtPos(position);
  return (child && child->ContextPopup(position - child->bounds_.TopLeft())) || ContextPopup(position);
}

bool TWinControl::HandleKeyMessage(TMessage& message) {
  // A key handler may free this control, and IsDestroying is still asked afterwards. A control on
  // its way out reports the key as handled, which spares it the default handling.
  const KeepAlive keep(*this);
  switch (message.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
      return HandleKeyStroke(message) || IsDestroying();
    case WM_CHAR:
      return HandleCharacter(message) || IsDestroying();
    case WM_SYSCHAR:
      return OfferAccelerator(static_cast<wchar_t>(message.WParam));
    default:
      return false;
  }
}

// The form, when it previews keys, and then this control; true when one of them has dropped the key.
template <class Key, class Handler>
bool TWinControl::OfferKey(Key& key, Handler handler) {
  // A form that has the focus itself is skipped here, or it would get the same key twice.
  if (TForm* form = ParentForm(); form && form != this && form->KeyPreview) {
    const KeepAlive keep(*form);
    handler(*form);
  }
  if (key != 0 && !IsDestroying()) handler(*this);
  return key == 0 || IsDestroying();
}

bool TWinControl::HandleKeyStroke(TMessage& message) {
  auto key = static_cast<WORD>(message.WParam);
  const TShiftState shift = CurrentShiftState();
  const bool down = message.Msg == WM_KEYDOWN || message.Msg == WM_SYSKEYDOWN;
  Pointer().CancelHint();
  if (key == VK_ESCAPE && TDragSession::Source()) {
    TDragSession::End(false);
    return true;
  }
  const auto handler = [&](TWinControl& control) {
    down ? control.KeyDown(key, shift) : control.KeyUp(key, shift);
  };
  if (OfferKey(key, handler)) return true;
  // Handlers get the key by reference, and a changed key counts from here on: Enter turned into
  // Tab moves the focus. Zero has already ended the matter in OfferKey.
  message.WParam = key;
  return message.Msg == WM_KEYDOWN && MoveFocusByKey(key, shift);
}

bool TWinControl::HandleCharacter(TMessage& message) {
  auto key = static_cast<wchar_t>(message.WParam);
  // The key has moved the focus, but its character was already on the way here.
  if (key == L'\t' && !WantsKey(VK_TAB)) return true;
  if (OfferKey(key, [&](TWinControl& control) { control.KeyPress(key); })) return true;
  message.WParam = key;
  // A control that does not ask for characters, unlike an edit, treats a plain letter as an
  // accelerator even without Alt.
  return !(Perform(WM_GETDLGCODE) & DLGC_WANTCHARS) && OfferAccelerator(key);
}

bool TWinControl::OfferAccelerator(wchar_t character) {
  TWinControl* form = ParentForm();
  if (!form) return false;
  const KeepAlive keep(*form);
  return form->DialogChar(character);
}

// Asks the children in list order and stops at the first taker. The walk uses a snapshot because
// an accelerator may add or remove controls, and entries can be null.
bool TWinControl::DialogChar(wchar_t character) {
  for (TControl* control : ControlsSnapshot()) {
    if (!control || !control->visible_ || !control->enabled_) continue;
    const KeepAlive keep(*control);
    if (control->DialogChar(character)) return true;
  }
  return false;
}

// Any key but Tab is taken for an arrow, so callers must pass only those.
bool TWinControl::WantsKey(WORD key) {
  return Perform(WM_GETDLGCODE) & (key == VK_TAB ? DLGC_WANTTAB : DLGC_WANTARROWS);
}

bool TWinControl::MoveFocusByKey(WORD key, TShiftState shift) {
  const bool arrow = key >= VK_LEFT && key <= VK_DOWN;
  TForm* form = ParentForm();
  if (!form || !(arrow || key == VK_TAB) || WantsKey(key)) return false;
  const bool forward = arrow ? key == VK_RIGHT || key == VK_DOWN : !shift.Has(ssShift);
  if (TWinControl* next = form->NextControl(this, forward, arrow)) next->SetFocus();
  // The key is used up even when there is no other control to go to.
  return true;
}

void TWinControl::KeyDown(WORD& key, TShiftState shift) { Fire(OnKeyDown, key, shift); }

void TWinControl::KeyUp(WORD& key, TShiftState shift) { Fire(OnKeyUp, key, shift); }

void TWinControl::KeyPress(wchar_t& key) { Fire(OnKeyPress, key); }

bool TWinControl::CanFocus() const {
  // The form itself may be hidden still.
  for (const TControl* control = this; control->parent_; control = control->parent_) {
    if (!control->visible_ || !control->enabled_) return false;
  }
  return !IsDestroying();
}

// A system control may keep the focus in an inner window, as a combo box does in its edit. For
// other controls a focused child does not count.
bool TWinControl::Focused() const {
  const HWND focus = GetFocus();
  return window_ && (focus == window_.get() || (system_procedure_ && IsChild(window_.get(), focus)));
}

void TWinControl::SetFocus() {
  if (!CanFocus()) return;
  // The form notes the choice even while the window cannot take the focus yet.
  if (TForm* form = ParentForm()) form->active_control_ = this;
  if (window_ && IsWindowVisible(window_.get())) ::SetFocus(window_.get());
}

void TWinControl::TakeFormFocus() {
  if (TForm* form = ParentForm(); form && form != this) form->ControlFocused(*this);
}

void TWinControl::GiveUpFocus() {
  if (TForm* form = ParentForm(); form && form != this) form->ControlWithdrawn(*this);
}

void TWinControl::FocusGained(HWND previous) { CallDefault(WM_SETFOCUS, reinterpret_cast<WPARAM>(previous)); }

void TWinControl::FocusLost(HWND next) { CallDefault(WM_KILLFOCUS, reinterpret_cast<WPARAM>(next)); }

void TWinControl::DoEnter() { Fire(OnEnter); }

void TWinControl::DoExit() { Fire(OnExit); }

// Gives -1 without a parent.
int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  return static_cast<int>(std::ranges::find(Parent()->tab_list_, this) - Parent()->tab_list_.begin());
}

void TWinControl::SetTabOrder(int value) {
  if (!Parent() || value < 0) return;
  std::vector<TWinControl*>& list = Parent()->tab_list_;
  // The control leaves the list first, so the number counts among the others: moving A to 1 in A,
  // B, C gives B, A, C. Too large a number means the end.
  std::erase(list, this);
  auto place = list.begin() + std::min<ptrdiff_t>(value, std::ssize(list));
  if (IsLoading()) {
    // Siblings with lower numbers may be still to come.
    loaded_tab_order_ = value;
    // With 0 and 3 present, 2 goes between them, and a later 1 goes between 0 and 2. Siblings with
    // a negative number come after.
    place = std::ranges::find_if(list, [&](const TWinControl* other) {
      return other->loaded_tab_order_ < 0 || other->loaded_tab_order_ >= value;
    });
  }
  list.insert(place, this);
}

// Appends each child directly followed by its own descendants, without clearing the list.
void TWinControl::CollectTabOrder(std::vector<TWinControl*>& list) const {
  for (TWinControl* child : tab_list_) {
    list.push_back(child);
    child->CollectTabOrder(list);
  }
}

}  // namespace keelhall
