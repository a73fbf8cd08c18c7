#include "controls/f_ShadowFrame.h"

#include <algorithm>

#include "gui/LayeredWindow.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

constexpr int kActivateDelay = 20;
constexpr int kRefreshDelay = 200;
constexpr int kWatchdogInterval = 5000;

constexpr UINT kStayInPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

TSize WithMargins(TSize form_size) {
  return TRect({}, form_size).Inflated(kShadowMargin, kShadowMargin).Size();
}

}  // namespace

const TClassInfo& TFormShadow::Class() {
  static const TClassInfo info = Describe<TFormShadow, TWinControl>(L"TFormShadow");
  return info;
}

TFormShadow::TFormShadow() {
  timer_.SetEnabled(false);
  SetVisible(false);
}

void TFormShadow::BeforeDestruction() {
  SetForm(nullptr);
  timer_.SetEnabled(false);
  TWinControl::BeforeDestruction();
}

void TFormShadow::ComponentRemoved(TComponent& component) {
  TWinControl::ComponentRemoved(component);
  if (!hook_ || (form_ && form_ != &component)) return;
  form_ = nullptr;
  hook_.reset();
  timer_.SetEnabled(false);
  ShowShadow(false);
}

void TFormShadow::CreateParams(TCreateParams& params) const {
  params.Style = WS_POPUP;
  params.ExStyle = WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
  // HTTRANSPARENT alone would pass the mouse only to windows of this thread.
  params.ExStyle |= WS_EX_TRANSPARENT;
  params.ClassStyle = CS_OWNDC | CS_DBLCLKS;
  params.Bounds = Bounds(-1000, 0, 0, 0);
}

void TFormShadow::WndProc(TMessage& message) {
  if (message.Msg != WM_NCHITTEST) return TWinControl::WndProc(message);
  message.Result = HTTRANSPARENT;
}

void TFormShadow::SetForm(TForm* form) {
  if (form == form_) return;
  if (hook_) {
    hook_.reset();
    timer_.SetEnabled(false);
    ShowShadow(false);
  }
  form_ = form;
  if (!form) return;
  hook_.emplace(*form, std::bind_front(&TFormShadow::FormWindowProc, this));
  form->SetDoubleBuffered(true);
  form->Handle();
  form->FreeNotification(*this);
  SetBoundsRect(form->BoundsRect());
  // The layer is made now, blank, so that the form appears above it. An X server, under Wine, puts every new
  // layer in front and never moves it back.
  image_.Clear();
  image_.SetSize({1, 1});
  UpdateLayer();
  RefreshFormFrame(0);
}

void TFormShadow::SetActive(bool on) {
  if (std::exchange(requested_, on) == on) return;
  if (on) return StartTimer(kActivateDelay, &TFormShadow::ActivateTimerTick);
  active_ = false;
  timer_.SetEnabled(false);
  ShowShadow(false);
}

void TFormShadow::SetOffset(int pixels) {
  if (std::exchange(offset_, pixels) != pixels) RefreshFormFrame(0);
}

void TFormShadow::SetShadowColor(TColor color) {
  if (std::exchange(color_, color) != color) UpdateLayer();
}

void TFormShadow::SetOwnerWindow(HWND window) {
  for (const HWND owned : {Handle(), FormWindow()}) {
    if (owned && owned != window)
      SetWindowLongPtrW(owned, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(window));
  }
}

void TFormShadow::ShowShadow(bool show) {
  if (show) {
    SetWindowPos(Handle(), FormWindow(), 0, 0, 0, 0, kStayInPlace | SWP_NOOWNERZORDER | SWP_SHOWWINDOW);
  } else if (HandleAllocated()) {
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, kStayInPlace | SWP_NOZORDER | SWP_HIDEWINDOW);
  }
}

void TFormShadow::RefreshFormFrame(UINT extra_flags) {
  if (const HWND window = FormWindow()) {
    SetWindowPos(window, nullptr, 0, 0, 0, 0, kStayInPlace | SWP_NOZORDER | SWP_FRAMECHANGED | extra_flags);
  }
}

void TFormShadow::UpdateLayer() {
  if (image_.Empty()) return;
  UpdateLayeredImage(Handle(), image_, {}, form_ && form_->AlphaBlend() ? form_->AlphaBlendValue() : 255);
}

void TFormShadow::FormWindowProc(TMessage& message, const TWndMethod& previous) {
  if (!active_) return previous(message);
  const KeepAlive keep(*this);
  try {
    if (message.Msg == WM_DESTROY) ShowShadow(false);
    previous(message);
    if (form_ && active_) FollowForm(message);
  } catch (const Exception& error) {
    DebugOutput(error.Message());
  }
}

// On purpose: a minimised or maximised form casts no shadow, which would stand alone where the form was or
// lie over the taskbar and the next screen.
bool TFormShadow::FormCastsShadow() const {
  return form_->Showing() && form_->WindowState() == wsNormal && !form_->Parent();
}

void TFormShadow::FollowForm(const TMessage& message) {
  switch (message.Msg) {
    case WM_SIZE:
    case WM_ACTIVATE:
    case WM_SETCURSOR:
    case CM_SHOWINGCHANGED:
      return ShowShadow(FormCastsShadow() && IsWindowVisible(FormWindow()));
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED: {
      const auto& position = *reinterpret_cast<const WINDOWPOS*>(message.LParam);
      if (!FormCastsShadow() || (position.flags & SWP_HIDEWINDOW)) return ShowShadow(false);
      return message.Msg == WM_WINDOWPOSCHANGING ? OnWindowPosChanging(position) : OnWindowPosChanged();
    }
  }
}

// The shadow shrinks before its form and grows after it, so that its middle never shows.
void TFormShadow::OnWindowPosChanging(const WINDOWPOS& position) {
  if ((position.flags & SWP_NOSIZE) || position.cx <= 0 || position.cy <= 0) return;
  if (position.cx >= form_->Width() && position.cy >= form_->Height()) return;
  BuildRectShadow({position.cx, position.cy});
  PlaceAround(position.flags & SWP_NOMOVE ? form_->BoundsRect().TopLeft() : TPoint(position.x, position.y));
}

void TFormShadow::OnWindowPosChanged() {
  BuildRectShadow(form_->BoundsRect().Size());
  PlaceAround(form_->BoundsRect().TopLeft());
  ShowShadow(IsWindowVisible(FormWindow()));
}

void TFormShadow::PlaceAround(TPoint form_position) {
  const int shift = offset_ - kShadowMargin;
  SetWindowPos(Handle(), FormWindow(), form_position.x + shift, form_position.y + shift, image_.Width(),
               image_.Height(), SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void TFormShadow::BuildRectShadow(TSize form_size) {
  if (image_.Size() == WithMargins(form_size)) return;
  if (template_.Empty()) MakeShadowTemplate(template_, color_, blur_passes_);
  image_.Clear();
  image_.SetSize(WithMargins(form_size));
  center_size_ = {};
  StitchShadow(template_, image_);
  UpdateLayer();
  StartRefreshTimer();
}

// With a copy of the form beneath it, no hole opens where the form runs ahead of its shadow.
void TFormShadow::UpdateCenterImage() {
  if (!FormWindow()) return;
  const TSize size = form_->BoundsRect().Size();
  if (size == center_size_ || image_.Size() != WithMargins(size)) return;
  center_size_ = size;
  CopyPixels(image_.Canvas().Handle(), {{kShadowMargin, kShadowMargin}, size}, TWindowDC(FormWindow()).get(),
             {{}, size});
  for (int y = 0; y < size.cy; ++y) {
    for (TPixel& pixel : image_.Pixels(kShadowMargin + y).subspan(kShadowMargin, size.cx)) pixel.alpha = 255;
  }
  UpdateLayer();
}

void TFormShadow::StartTimer(int interval, void (TFormShadow::*tick)()) {
  timer_.SetEnabled(false);
  timer_.SetInterval(interval);
  timer_.OnTimer = [this, tick](TObject*) { (this->*tick)(); };
  timer_.SetEnabled(true);
}

void TFormShadow::StartRefreshTimer() { StartTimer(kRefreshDelay, &TFormShadow::RefreshTimerTick); }

void TFormShadow::ActivateTimerTick() {
  StartRefreshTimer();
  active_ = requested_;
  if (form_ && form_->Showing()) RefreshFormFrame(SWP_SHOWWINDOW);
}

void TFormShadow::RefreshTimerTick() {
  StartTimer(kWatchdogInterval, &TFormShadow::WatchdogTick);
  UpdateCenterImage();
}

// For a form whose window has gone from the screen without a message.
void TFormShadow::WatchdogTick() {
  if (!IsWindowVisible(FormWindow())) ShowShadow(false);
}

}  // namespace keelhall
