// How a windowed control, its frame and its windowless children get painted.
#include <algorithm>

#include "gui/Bitmap.h"
#include "gui/CustomControl.h"
#include "gui/Docking.h"
#include "gui/WinControl.h"

namespace keelhall {
namespace {

// Paints a control in layers: background, own contents, dock site, then the visible windowless
// children in list order. HandlePaint leaves system controls to the system and paints the others
// either directly or through a buffer. A transparent control gets its background by having its
// parent paint into the same device context with a shifted origin, so painting code must not
// assume that the context belongs to its own window. The frame around the client area is painted
// separately.
bool IsCoveredByChild(const TWinControl& parent, const TRect& area) {
  return std::ranges::any_of(parent.Controls(), [&](const TControl* child) {
    TRect uncovered;
    const TRect bounds = child->BoundsRect();
    return child->Visible() && child->ControlStyle().Has(csOpaque) &&
           !SubtractRect(&uncovered, &area, &bounds) && dynamic_cast<const TGraphicControl*>(child);
  });
}

}  // namespace

void TWinControl::Invalidate() {
  if (window_) InvalidateRect(window_.get(), nullptr, TRUE);
}

void TWinControl::Update() {
  if (window_) UpdateWindow(window_.get());
}

void TWinControl::SetParentBackground(bool value) {
  SetControlStyle(csParentBackground, value);
  Invalidate();
}

bool TWinControl::IsCustomPainted() const { return !system_procedure_ || ControlStyle().Has(csCustomPaint); }

void TWinControl::HandlePaint(TMessage& message) {
  if (!IsCustomPainted()) {
    DefaultHandler(message);
    return AfterPaint();
  }
  // A context in WParam comes from a caller such as PaintTo or PaintBuffered. BeginPaint and
  // AfterPaint belong only to the window's own paint.
  if (message.WParam) return PaintContents(reinterpret_cast<HDC>(message.WParam));
  {
    // The handle is kept aside so that EndPaint gets the same window even if painting replaces or
    // destroys it.
    const HWND window = window_.get();
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    const ScopeExit end_paint([&] { EndPaint(window, &paint); });
    if (!dc || TRect(paint.rcPaint).Empty()) return;
    double_buffered_ ? PaintBuffered(dc, paint.rcPaint) : PaintContents(dc);
  }
  AfterPaint();
}

void TWinControl::PaintBuffered(HDC dc, const TRect& area) {
  // As large as the client area, since controls copy from the surface that they paint on.
  TBitmap buffer(TSize(std::max<int>(ClientWidth(), area.right), std::max<int>(ClientHeight(), area.bottom)));
  const HDC memory = buffer.Canvas().Handle();
  {
    // The scope ends before the copy, so clipping and origin changes made while painting cannot
    // disturb it.
    const TSavedDC saved(memory);
    saved.Clip(area);
    // Erasing a transparent control paints all its parents, which is wasted beneath an opaque child.
    if (IsCoveredByChild(*this, area)) {
      Perform(WM_PAINT, reinterpret_cast<WPARAM>(memory));
    } else {
      PaintTo(memory);
    }
  }
  CopyPixels(dc, area, memory, area);
}

void TWinControl::PaintTo(HDC dc) {
  const KeepAlive keep(*this);
  Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dc));
  Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc));
}

void TWinControl::PaintParentTo(HDC dc) {
  if (!Parent()) return;
  // With client origins at (130, 80) and (100, 50) the offset is (30, 30), and the parent's point
  // (30, 30) lands on this control's (0, 0). A transparent parent repeats this with its own
  // parent.
  const TPoint offset = ClientOrigin() - Parent()->ClientOrigin();
  const TSavedDC saved(dc);
  saved.MoveOrigin(-offset.x, -offset.y);
  saved.Clip(Parent()->ClientRect());
  Parent()->PaintTo(dc);
}

void TWinControl::PaintContents(HDC dc) {
  {
    const TSavedDC saved(dc);
    PaintWindow(dc);
  }
  if (dock_manager_) dock_manager_->PaintSite(dc);
  for (TControl* control : ControlsSnapshot()) {
    if (!control || !control->visible_ || !RectVisible(dc, &control->bounds_)) continue;
    const KeepAlive keep(*control);
    const TSavedDC saved(dc);
    // The bounds are in this control's coordinates, so the clip must come before the origin moves.
    saved.Clip(control->bounds_);
    saved.MoveOrigin(control->Left(), control->Top());
    control->PaintOnParent(dc);
  }
}

void TWinControl::PaintWindow(HDC dc) {
  if (system_procedure_) CallDefault(WM_PAINT, reinterpret_cast<WPARAM>(dc));
}

void TWinControl::HandleEraseBackground(TMessage& message) {
  const auto dc = reinterpret_cast<HDC>(message.WParam);
  const bool buffered = double_buffered_ && IsCustomPainted();
  // The background of a buffered control is drawn into the buffer, and erasing the window itself
  // would only flicker. A memory context has no window; the last test keeps two nulls from
  // counting as a match.
  if (!buffered || WindowFromDC(dc) != window_.get() || !window_) EraseBackground(dc);
  message.Result = TRUE;
}

void TWinControl::EraseBackground(HDC dc) {
  if (ParentBackground() && Parent()) return PaintParentTo(dc);
  if (!IsCustomPainted() && CallDefault(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc))) return;
  const TRect client = ClientRect();
  FillRect(dc, &client, brush_.Handle());
}

void TWinControl::HandleNonClientPaint(TMessage& message) {
  TRect window;
  GetWindowRect(window_.get(), &window);
  const TRect client(ClientOrigin() - window.TopLeft(), ClientRect().Size());
  const TRect whole({}, window.Size());
  if (client == whole) return DefaultHandler(message);

  // Each pass takes a fresh window context and leaves out the client area, so that the frame
  // cannot cover the contents.
  const auto paint = [&](const std::function<void(TCanvas&)>& draw) {
    const TWindowDC dc(window_.get(), TWindowDC::Area::Whole);
    const TSavedDC saved(dc.get());
    ExcludeClipRect(dc.get(), client.left, client.top, client.right, client.bottom);
    TCanvas canvas(dc.get());
    draw(canvas);
  };
  // The control's own frame lies around the client area, inside the system's.
  TRect inset;
  // On an empty rectangle this yields just the insets: a border of 3 gives (3, 3, -3, -3). A
  // client area of 100 by 50 at (10, 10) then gives an own frame of 106 by 56 at (7, 7).
  CalcClientRect(inset);
  const TRect own(client.TopLeft() - inset.TopLeft(),
                  TSize(client.Width() - inset.Width(), client.Height() - inset.Height()));
  if (own != client) paint([&](TCanvas& canvas) { canvas.FillRect(own, Color()); });
  DefaultHandler(message);
  // Comes last, to draw on top of the system's frame.
  paint([&](TCanvas& canvas) { PaintNonClient(canvas, whole); });
}

}  // namespace keelhall
