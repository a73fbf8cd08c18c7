/*
 * Gives controls a canvas that either finds its own device context or borrows one. Drawing outside
 * a paint request makes CreateHandle fetch the context of the control's window, or of its
 * parent's. During painting, PaintOn lends the canvas the given context for the length of Paint.
 * FreeHandle ends both uses.
 */
#include "gui/CustomControl.h"

namespace keelhall {

TControlCanvas::TControlCanvas(TControl& control) : control_(control) {}

TControlCanvas::~TControlCanvas() = default;

void TControlCanvas::FreeHandle() {
  // Inside PaintOn this goes back to the lent context, otherwise to none. The canvas lets go of
  // the window's context before that is released.
  SetHandle(borrowed_);
  window_dc_.reset();
}

void TControlCanvas::PaintOn(HDC dc, const std::function<void()>& paint) {
  // Declared first so that it runs last, also after an exception: borrowed_ has its former value
  // again by then, and a nested call hands the canvas back to the outer context.
  const ScopeExit give_back([this] { FreeHandle(); });
  const ScopedValue borrowing(borrowed_, dc);
  SetHandle(dc);
  Font().Assign(control_.Font());
  paint();
}

void TControlCanvas::CreateHandle() {
  auto* windowed = dynamic_cast<TWinControl*>(&control_);
  TWinControl* surface = windowed ? windowed : control_.Parent();
  const HWND window = surface ? surface->Handle() : nullptr;
  window_dc_ = std::make_unique<TWindowDC>(window);
  const HDC dc = window_dc_->get();
  if (!window) {
    // A control that has been freed in its handler, or lies nowhere yet, draws into the void.
    IntersectClipRect(dc, 0, 0, 0, 0);
  } else if (!windowed) {
    // Moves the origin first, since the clip rectangle is read in the moved coordinates. For a
    // control at 40, 10 the point 0, 0 lands at 40, 10 of the parent's window.
    SetViewportOrgEx(dc, control_.Left(), control_.Top(), nullptr);
    IntersectClipRect(dc, 0, 0, control_.Width(), control_.Height());
  }
  SetHandle(dc);
}

void TGraphicControl::FontChanged() {
  // The canvas gets the font first, so that whatever the base call sets off already draws with it.
  canvas_.Font().Assign(Font());
  TControl::FontChanged();
}

void TGraphicControl::PaintOnParent(HDC dc) {
  canvas_.PaintOn(dc, [this] { Paint(); });
}

void TCustomControl::Invalidate() {
  TWinControl::Invalidate();
  for (TControl* control : Controls()) {
    const TControlStyle style = control->ControlStyle();
    // An opaque container is left alone unless it is erased with the parent's image. The call is
    // virtual, so a child of this same kind passes it on to its own children.
    if (style.Has(csParentBackground) || (style.Has(csAcceptsControls) && !style.Has(csOpaque))) {
      control->Invalidate();
    }
  }
}

void TCustomControl::PaintWindow(HDC dc) {
  canvas_.PaintOn(dc, [this] { Paint(); });
}

void TCustomControl::FontChanged() {
  canvas_.Font().Assign(Font());
  TWinControl::FontChanged();
}

}  // namespace keelhall
