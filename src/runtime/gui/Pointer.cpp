#include "gui/Pointer.h"

#include <algorithm>

#include "gui/Application.h"
#include "gui/CustomControl.h"
#include "gui/Screen.h"

namespace keelhall {
namespace {

constexpr int kHintShowTime = 4000;

class THintWindow : public TCustomControl {
 public:
  // Below the mouse, and inside its monitor.
  void Open(const std::wstring& hint) {
    SetText(hint);
    Font().SetHeight(-12);
    Font().SetColor(clInfoText);
    const TSize text = Font().MeasureText(hint, kTextFlags, kMaxTextWidth);
    const TSize size(text.cx + 2 * kPadding, text.cy + 2 * kPadding);
    const TPoint mouse = Screen().CursorPos();
    const TRect room = Screen().WorkAreaAt(mouse);
    const int left = std::max(room.left, std::min(mouse.x, room.right - size.cx));
    const int top =
        mouse.y + kCursorHeight + size.cy <= room.bottom ? mouse.y + kCursorHeight : mouse.y - size.cy;
    SetWindowPos(Handle(), HWND_TOPMOST, left, top, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }

 private:
  static constexpr UINT kTextFlags = DT_NOPREFIX | DT_WORDBREAK;
  static constexpr int kMaxTextWidth = 480;
  static constexpr int kPadding = 4;
  static constexpr int kCursorHeight = 20;

  void CreateParams(TCreateParams& params) const override {
    params.Style = WS_POPUP | WS_DISABLED;
    params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
  }

  void Paint() override {
    Canvas().Brush().SetColor(clInfoBk);
    Canvas().FillRect(ClientRect());
    Canvas().FrameRect(ClientRect(), clGray);
    Canvas().DrawText(Text(), ClientRect().Inflated(-kPadding, -kPadding), kTextFlags);
  }
};

// A control without a hint of its own shows its parent's.
std::wstring HintOf(const TControl* control) {
  if (!control || !control->ShowHint()) return {};
  while (control->Hint.empty() && control->Parent()) control = control->Parent();
  return control->Hint;
}

bool Holds(const std::vector<Weak<TControl>>& controls, const TControl* control) {
  return std::ranges::find(controls, control, &Weak<TControl>::get) != controls.end();
}

}  // namespace

TPointer& Pointer() {
  static TPointer& pointer = *new TPointer;
  return pointer;
}

TPointer::TPointer() {
  hint_timer_.SetEnabled(false);
  hint_timer_.OnTimer = [this](TObject*) { HintTick(); };
}

TControl* TPointer::Captor() const {
  return captor_ && GetCapture() == captor_window_ ? captor_.get() : nullptr;
}

void TPointer::Capture(TControl* control, HWND window) {
  if (!window) {
    ReleaseCapture();
  } else if (GetCapture() != window) {
    SetCapture(window);
  }
  captor_ = window ? control : nullptr;
  captor_window_ = window;
}

void TPointer::CaptureLost(HWND window) {
  if (window == captor_window_) captor_ = nullptr;
}

void TPointer::Hover(TControl* control) {
  if (hovered_.empty() ? !control : control && hovered_.front() == control) return;
  std::vector<Weak<TControl>> now;
  for (TControl* link = control; link; link = link->Parent()) now.emplace_back(link);
  const std::vector<Weak<TControl>> before = std::exchange(hovered_, now);

  CancelHint();
  if (!HintOf(control).empty()) {
    hint_timer_.SetInterval(Application().HintPause);
    hint_timer_.SetEnabled(true);
  }
  for (TControl* left : before) {
    if (left && !Holds(now, left)) left->Perform(CM_MOUSELEAVE);
  }
  std::ranges::reverse(now);
  for (TControl* entered : now) {
    if (entered && !Holds(before, entered)) entered->Perform(CM_MOUSEENTER);
  }
}

void TPointer::CancelHint() {
  hint_timer_.SetEnabled(false);
  hint_window_.reset();
}

void TPointer::HintTick() {
  const std::wstring hint = hint_window_ || hovered_.empty() ? L"" : HintOf(hovered_.front());
  if (hint.empty()) return CancelHint();
  Owned<THintWindow> window = Make<THintWindow>();
  window->Open(hint);
  hint_window_ = std::move(window);
  hint_timer_.SetInterval(kHintShowTime);
}

}  // namespace keelhall
