// A windowed control's window: its life, its place, and the way from its messages to the typed calls.
#include <algorithm>
#include <unordered_map>

#include "gui/Application.h"
#include "gui/WinControl.h"
#include "gui/WindowClass.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

// Ties controls to system windows through a map from handle to control, which the shared window
// procedure consults. Handle makes a window on demand, parents first; its messages arrive through
// Perform, and WndProc turns them into typed calls or leaves them to the default handler. Bounds
// flow back as well: after a move the real rectangle is read from the system and given to
// BoundsChanged. WindowGone ends the window's life by clearing the map entry and the state that
// belonged to it, after which Handle can make a new one.
constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

// Never destroyed: a host may free its forms after this module's static objects are gone.
std::unordered_map<HWND, TWinControl*>& Windows() {
  static auto& windows = *new std::unordered_map<HWND, TWinControl*>;
  return windows;
}

// The control whose window is being created and has had no message yet.
TWinControl* creating = nullptr;

bool IsControlColorMessage(UINT message) {
  return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

}  // namespace

TWinControl* FindControl(HWND window) {
  const auto found = Windows().find(window);
  return found == Windows().end() ? nullptr : found->second;
}

// Climbs from windows that are not controls themselves, such as the edit inside a combo box, to
// the control around them. Null when the climb finds none.
TWinControl* FindNearestControl(HWND window) {
  for (; window; window = GetAncestor(window, GA_PARENT)) {
    if (TWinControl* control = FindControl(window)) return control;
  }
  return nullptr;
}

TControl* FindControlAt(TPoint screen_position) {
  TWinControl* windowed = FindNearestControl(WindowFromPoint(screen_position));
  // A disabled top-level window, such as a form behind a modal dialog, yields no control at all.
  if (!windowed || !IsWindowEnabled(GetAncestor(windowed->WindowHandle(), GA_ROOT))) return nullptr;
  TControl* child = windowed->ControlAtPos(windowed->ScreenToClient(screen_position));
  return child ? child : windowed;
}

LRESULT CALLBACK TWinControl::WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  TWinControl* control = FindControl(window);
  // An unknown window that gets a message during a creation belongs to the announced control. This
  // does not wait for WM_NCCREATE, as other messages may come earlier. Emptying the variable at
  // once keeps a window created by a handler from being taken for this one.
  if (!control && creating) {
    control = Windows()[window] = std::exchange(creating, nullptr);
    control->window_.reset(window);
  }
  if (!control) return DefWindowProcW(window, message, wparam, lparam);

  // A handler may free the control, which is still needed below for WindowGone.
  const KeepAlive keep(*control);
  LRESULT result = 0;
  Application().Guarded(control, [&] { result = control->Perform(message, wparam, lparam); });
  // WM_NCDESTROY is the last message of a window, so the link is cut only after it has been
  // handled.
  if (message == WM_NCDESTROY) control->WindowGone();
  return result;
}

HWND TWinControl::Handle() {
  if (!window_ && !IsDestroying()) {
    if (Parent()) Parent()->Handle();
    // Making the parent's window may have made this one already.
    if (!window_) CreateWnd();
  }
  return window_.get();
}

void TWinControl::CreateParams(TCreateParams& params) const {
  params.Style = WS_CHILD | WS_CLIPSIBLINGS;
  if (ControlStyle().Has(csAcceptsControls)) {
    // A container must not paint over its child windows, and dialog navigation must be able to
    // enter it.
    params.Style |= WS_CLIPCHILDREN;
    params.ExStyle |= WS_EX_CONTROLPARENT;
  }
  if (tab_stop_) params.Style |= WS_TABSTOP;
  if (UseRightToLeftReading()) params.ExStyle |= WS_EX_RTLREADING;
  if (UseRightToLeftAlignment()) params.ExStyle |= WS_EX_RIGHT;
  if (UseRightToLeftScrollBar()) params.ExStyle |= WS_EX_LEFTSCROLLBAR;
  params.ClassStyle = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  params.Bounds = BoundsRect();
}

void TWinControl::CreateWnd() {
  // The host's window may have been destroyed since it was set.
  if (!IsWindow(parent_window_)) parent_window_ = nullptr;
  TCreateParams params;
  CreateParams(params);
  if (params.Style & WS_CHILD) {
    params.WndParent = Parent() ? Parent()->Handle() : parent_window_;
    if (!params.WndParent) throw EInvalidOperation(L"Control '" + Name() + L"' has no parent window");
  }
  // At design time the window stays enabled whatever the property says.
  if (!Enabled() && !IsDesigning()) params.Style |= WS_DISABLED;

  const TWindowClass& window_class =
      WindowClassFor(ClassName(), params.ClassStyle, params.SubClass, WindowProcedure);
  // Must be set before the window is created: messages arrive during CreateWindowExW, and
  // DefaultHandler has to pass them to the system control's own procedure rather than to
  // DefWindowProcW.
  system_procedure_ = window_class.system_procedure;
  // A system control captures the mouse by itself, and lets go when anything else does.
  if (system_procedure_) SetControlStyle(csCaptureMouse, false);
  const TRect bounds = params.Bounds;
  // A copy, because a WM_SETTEXT handled during creation would overwrite text_.
  const std::wstring text = text_;
  // Limited to this scope, so that a creation that fails before its first message does not leave
  // the control to claim some later window.
  const ScopedValue announce(creating, this);
  if (!CreateWindowExW(params.ExStyle, window_class.name.c_str(), params.LongText ? L"" : text.c_str(),
                       params.Style, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
                       params.WndParent, nullptr, window_class.instance, nullptr)) {
    ThrowLastOSError();
  }
  if (system_procedure_) Perform(WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()));
  // CallDefault goes past WndProc, so TextChanged does not run for a text that is the same as
  // before.
  if (params.LongText) CallDefault(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  // Windows are made on demand, in an order that need not match that of the controls.
  if (Parent()) UpdateZOrder();
  // The system may have chosen another size than the one asked for.
  TakeWindowBounds();
}

void TWinControl::DestroyHandle() {
  // This normally reaches WindowGone by way of WM_NCDESTROY and leaves window_ empty.
  if (window_) DestroyWindow(window_.get());
  // Still there when this runs inside the window's own destruction.
  if (window_) WindowGone();
}

void TWinControl::WindowGone() {
  // Released rather than reset, because the system is already destroying the window.
  Windows().erase(window_.release());
  system_procedure_ = nullptr;
  // With this cleared, UpdateShowing sees a difference and shows the next window.
  showing_ = false;
}

void TWinControl::RecreateWnd() {
  if (!window_) return;
  // The focus may be in a child, whose window dies together with this one. The reference is weak
  // since handlers run in between.
  const Weak<TWinControl> focused = FindNearestControl(GetFocus());
  const bool had_focus = ContainsControl(focused);
  DestroyHandle();
  Handle();
  // The child windows went too; this walk makes those that should be showing again.
  UpdateShowing();
  if (had_focus && focused) focused->SetFocus();
}

void TWinControl::UpdateWindowStyle(DWORD style_mask, DWORD ex_style_mask) {
  if (window_) {
    TCreateParams params;
    CreateParams(params);
    const auto merge = [this](int index, DWORD bits, DWORD mask) {
      const DWORD old = GetWindowLongW(window_.get(), index);
      // Only bits in the mask change. With old 1100, new 0110 and mask 0011 the result is 1110.
      // The rest, such as WS_VISIBLE, may have been changed by the system since creation and must
      // stay.
      if ((old ^ bits) & mask) SetWindowLongW(window_.get(), index, (old & ~mask) | (bits & mask));
    };
    merge(GWL_STYLE, params.Style, style_mask);
    merge(GWL_EXSTYLE, params.ExStyle, ex_style_mask);
  }
  RecalcFrame();
}

void TWinControl::RecalcFrame() {
  // Windows keeps the old frame after a style change until SWP_FRAMECHANGED makes it work out the
  // client area again.
  if (window_) SetWindowPos(window_.get(), nullptr, 0, 0, 0, 0, kKeepPlace | SWP_NOZORDER | SWP_FRAMECHANGED);
  Realign();
}

void TWinControl::SetParentWindow(HWND window) {
  // A control with a Parent ignores the call and stores nothing. Otherwise the new handle is
  // stored before the comparison, so CreateParams and UpdateShowing already see it.
  if (Parent() || std::exchange(parent_window_, window) == window) return;
  if (window_) {
    // Windows wants the style changed before a window becomes a child, and after it has ceased to be one.
    if (!window) ::SetParent(window_.get(), nullptr);
    UpdateWindowStyle(WS_CHILD | WS_POPUP, 0);
    if (window) ::SetParent(window_.get(), window);
    TakeWindowBounds();
  }
  UpdateShowing();
}

void TWinControl::UpdateShowing() {
  // A control shows only if its parent does, so the state passes down the tree, and the walk stops
  // where nothing changes.
  const bool show = Visible() && !IsDestroying() && (Parent() ? Parent()->showing_ : StandsAlone());
  if (show == showing_) return;
  const KeepAlive keep(*this);
  if (show) Handle();
  showing_ = show;
  // The children are ready before their parent appears, and stay until it is gone.
  if (!show && window_) Perform(CM_SHOWINGCHANGED);
  for (TControl* control : ControlsSnapshot()) {
    if (auto* child = dynamic_cast<TWinControl*>(control)) child->UpdateShowing();
  }
  // Tested again because a child's handler may have hidden this control meanwhile.
  if (show && showing_) Perform(CM_SHOWINGCHANGED);
}

void TWinControl::ShowingChanged() {
  SetWindowPos(window_.get(), nullptr, 0, 0, 0, 0,
               kKeepPlace | SWP_NOZORDER | (showing_ ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void TWinControl::BringToFront() {
  TControl::BringToFront();
  // Only a showing window with neither a parent control nor a host window is activated; others
  // rise without taking the activation.
  const bool activate = showing_ && !Parent() && !parent_window_;
  const UINT flags = activate ? kKeepPlace & ~SWP_NOACTIVATE : kKeepPlace;
  if (window_) SetWindowPos(window_.get(), HWND_TOP, 0, 0, 0, 0, flags);
}

// Needs a parent and a window, and the control must be in the parent's list, since the search has
// no other end. The last control is topmost. In A, B, C, D, with no window for C, B is placed just
// below D.
void TWinControl::UpdateZOrder() {
  const std::vector<TControl*>& siblings = Parent()->controls_;
  HWND above = HWND_TOP;
  for (auto sibling = siblings.rbegin(); *sibling != this; ++sibling) {
    const auto* windowed = dynamic_cast<TWinControl*>(*sibling);
    if (windowed && windowed->window_) above = windowed->window_.get();
  }
  SetWindowPos(window_.get(), above, 0, 0, 0, 0, kKeepPlace);
}

void TWinControl::MoveTo(const TRect& bounds) {
  // A minimized window's rectangle is not its normal place, so only the stored bounds change.
  if (!window_ || IsIconic(window_.get())) return BoundsChanged(bounds);
  SetWindowPos(window_.get(), nullptr, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
  // The system may limit the size, so the result is read back instead of trusting the request.
  TakeWindowBounds();
}

void TWinControl::TakeWindowBounds() {
  if (!window_ || IsIconic(window_.get())) return;
  TRect bounds;
  GetWindowRect(window_.get(), &bounds);
  // Turns screen coordinates into the parent's. A top-level window has the desktop as its ancestor
  // and keeps screen coordinates.
  MapWindowPoints(nullptr, GetAncestor(window_.get(), GA_PARENT), reinterpret_cast<POINT*>(&bounds), 2);
  BoundsChanged(bounds);
}

void TWinControl::WindowPosChanged(WINDOWPOS& position) {
  // Must precede the default handling, which sends WM_SIZE; that leads to Realign, which needs the
  // new bounds.
  TakeWindowBounds();
  // What shows through depends on the place above the parent, so a move makes the old picture
  // wrong.
  if (ParentBackground() && !(position.flags & SWP_NOMOVE)) Invalidate();
  CallDefault(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
}

void TWinControl::SetBorderWidth(int value) {
  if (std::exchange(border_width_, std::max(value, 0)) != border_width_) RecalcFrame();
}

void TWinControl::CalcClientRect(TRect& rect) const { rect = rect.Inflated(-border_width_, -border_width_); }

TSize TWinControl::FrameSize() const {
  TCreateParams params;
  CreateParams(params);
  TRect outer;
  // The system is slow to answer, and the layout asks very often, mostly for controls without a frame.
  constexpr DWORD kEdges = WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME;
  if ((params.Style & (WS_CAPTION | WS_THICKFRAME)) || (params.ExStyle & kEdges))
    AdjustWindowRectEx(&outer, params.Style, FALSE, params.ExStyle);
  // Starting from empty rectangles, the outer one grows and the inner one turns negative. A system
  // edge of 2 and a border of 3 give widths of 4 and -6, so the frame takes 10.
  TRect inner;
  CalcClientRect(inner);
  return {outer.Width() - inner.Width(), outer.Height() - inner.Height()};
}

TRect TWinControl::ClientRect() const {
  TRect rect;
  if (window_) {
    GetClientRect(window_.get(), &rect);
    return rect;
  }
  // Without a window the client area is estimated from the control's size, and never falls below
  // zero.
  const TSize frame = FrameSize();
  return {0, 0, std::max<int>(Width() - frame.cx, 0), std::max<int>(Height() - frame.cy, 0)};
}

void TWinControl::SetClientSize(int width, int height) {
  // An empty client area does not tell how much of the window is frame.
  if (!ClientRect().Empty()) return TControl::SetClientSize(width, height);
  const TSize frame = FrameSize();
  SetSize(width + frame.cx, height + frame.cy);
}

// Creates the window if there is none yet, since Handle is asked.
TPoint TWinControl::ClientOrigin() {
  TPoint origin;
  ::ClientToScreen(Handle(), &origin);
  return origin;
}

std::wstring TWinControl::Text() const {
  if (!system_procedure_ || !window_) return TControl::Text();
  std::wstring text(GetWindowTextLengthW(window_.get()), L'\0');
  // The reported length may exceed the real one, so the text is cut to what was copied. The extra
  // one is for the terminator.
  text.resize(GetWindowTextW(window_.get(), text.data(), static_cast<int>(text.size()) + 1));
  return text;
}

void TWinControl::SetText(const std::wstring& value) {
  if (!window_) return TControl::SetText(value);
  // The change comes back as WM_SETTEXT, where text_ is stored and TextChanged is called. An equal
  // text causes neither.
  if (Text() != value) SetWindowTextW(window_.get(), value.c_str());
}

LRESULT TWinControl::CallDefault(UINT message, WPARAM wparam, LPARAM lparam) {
  TMessage packed{message, wparam, lparam};
  DefaultHandler(packed);
  return packed.Result;
}

void TWinControl::DefaultHandler(TMessage& message) {
  if (!window_) return;
  // A system control's messages end in the procedure its class had before this runtime put its own
  // in front.
  const WNDPROC procedure = system_procedure_ ? system_procedure_ : DefWindowProcW;
  message.Result = CallWindowProcW(procedure, window_.get(), message.Msg, message.WParam, message.LParam);
}

void TWinControl::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CM_SHOWINGCHANGED:
      return ShowingChanged();
    case WM_PAINT:
      return HandlePaint(message);
    case WM_PRINTCLIENT:
      if (!IsCustomPainted()) break;
      return PaintTo(reinterpret_cast<HDC>(message.WParam));
    case WM_ERASEBKGND:
      return HandleEraseBackground(message);
    case WM_NCPAINT:
      return HandleNonClientPaint(message);
    case WM_NCCALCSIZE: {
      DefaultHandler(message);
      // Both forms of the message start with the rectangle.
      RECT& proposed = *reinterpret_cast<RECT*>(message.LParam);
      TRect rect = proposed;
      CalcClientRect(rect);
      // The border may exceed the room: a width of 4 with a border of 3 gives left 3 and right 1,
      // and right is raised to 3, leaving an empty area instead of an inverted one.
      proposed = {rect.left, rect.top, std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
      return;
    }
    case WM_WINDOWPOSCHANGED:
      return WindowPosChanged(*reinterpret_cast<WINDOWPOS*>(message.LParam));
    case WM_SIZE:
      DefaultHandler(message);
      return Realign();
    case WM_SETTEXT:
      text_ = TextOrEmpty(reinterpret_cast<const wchar_t*>(message.LParam));
      DefaultHandler(message);
      return TextChanged();
    case WM_CLOSE:
      // A multi-line edit sends this to its parent on Esc. Only forms close.
      return;
    case WM_DESTROY:
      // The last chance to read what the user typed into a system control; a recreated window
      // starts with it.
      text_ = Text();
      ReleaseCanvas();
      // Windowless children draw on this window, so their canvases must let go of it too.
      for (TControl* control : controls_) control->ReleaseCanvas();
      WindowDestroying();
      break;
    default:
      if (HandleInputMessage(message) || Reflect(message) || HandleReflected(message)) return;
  }
  TControl::WndProc(message);
}

// The system sends a control's notifications to its parent. This hands them back to the sender,
// raised by CN_BASE, where HandleReflected picks them up. A menu's WM_COMMAND has no window in
// LParam, finds no sender and is left alone.
bool TWinControl::Reflect(TMessage& message) {
  TWinControl* sender = nullptr;
  if (message.Msg == WM_COMMAND) {
    sender = FindControl(reinterpret_cast<HWND>(message.LParam));
  } else if (message.Msg == WM_DRAWITEM) {
    sender = FindControl(reinterpret_cast<DRAWITEMSTRUCT*>(message.LParam)->hwndItem);
  } else if (IsControlColorMessage(message.Msg)) {
    // A combo box answers for its own edit and list.
    sender = FindControl(reinterpret_cast<HWND>(message.LParam));
    if (!sender && system_procedure_) sender = this;
  }
  if (!sender) return false;
  message.Result = sender->Perform(CN_BASE + message.Msg, message.WParam, message.LParam);
  return true;
}

bool TWinControl::HandleReflected(TMessage& message) {
  // Messages below CN_BASE wrap round to very large numbers and match none of the cases.
  const UINT reflected = message.Msg - CN_BASE;
  bool handled = true;
  if (reflected == WM_COMMAND) {
    handled = Command(HIWORD(message.WParam));
  } else if (reflected == WM_DRAWITEM) {
    message.Result = handled = DrawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(message.LParam));
  } else if (IsControlColorMessage(reflected)) {
    message.Result = reinterpret_cast<LRESULT>(ControlColor(reinterpret_cast<HDC>(message.WParam)));
  } else {
    return false;
  }
  // What the control declines gets the default treatment under its original number, at the
  // parent's window where the system had sent it.
  if (!handled && Parent()) message.Result = Parent()->CallDefault(reflected, message.WParam, message.LParam);
  return true;
}

HBRUSH TWinControl::ControlColor(HDC dc) {
  SetTextColor(dc, ColorToRGB(Font().Color()));
  SetBkColor(dc, ColorToRGB(Color()));
  // The control keeps ownership of the brush; the system only borrows it for the background.
  return brush_.Handle();
}

}  // namespace keelhall
