#include "controls/trovPanel.h"

#include <algorithm>

#include "controls/trovPanelDockManager.h"
#include "gui/Label.h"
#include "rtl/Properties.h"

namespace keelhall {

const TClassInfo& TTrovCustomPanel::Class() {
  static const TClassInfo info =
      Describe<TTrovCustomPanel, TFramedPanel>(L"TTrovCustomPanel", {Obsolete(L"FrameSides")});
  return info;
}

const TClassInfo& TTrovPanel::Class() {
  using Self = TTrovPanel;
  static const TClassInfo info = Describe<Self, TTrovCustomPanel>(
      L"TTrovPanel",
      {
          Property(L"Alignment", &Self::Alignment, &Self::SetAlignment).Default(taCenter),
          Property(L"AlignmentVertical", &Self::AlignmentVertical, &Self::SetAlignmentVertical)
              .Default(avCenter),
          Property(L"BackgroundPicture", &Self::BackgroundPicture, &Self::SetBackgroundPicture),
          Property(L"BackgroundOptions", &Self::BackgroundOptions, &Self::SetBackgroundOptions)
              .Default(TTrovPicOptions()),
          Property(L"BorderInner", &Self::BorderInner, &Self::SetBorderInner).Default(fsNone),
          Property(L"BorderOuter", &Self::BorderOuter, &Self::SetBorderOuter).Default(fsNone),
          Property(L"FrameController", &Self::FrameController, &Self::SetFrameController),
          Property(L"FullRepaint", &Self::FullRepaint).Default(true),
          Property(L"Locked", &Self::Locked).Default(false),
          Property(L"ShowDockClientCaptions", &Self::ShowDockClientCaptions).Default(true),
          Property(L"UseGradients", &Self::UseGradients, &Self::SetUseGradients).Default(false),
      });
  return info;
}

TTrovCustomPanel::TTrovCustomPanel() {
  background_picture_.OnChange = [this](TObject*) { UpdateOpaque(); };
}

void TTrovCustomPanel::BeforeDestruction() {
  if (frame_controller_) frame_controller_->UnregisterControl(*this);
  TFramedPanel::BeforeDestruction();
}

void TTrovCustomPanel::SetAlignment(TAlignment value) {
  alignment_ = value;
  Invalidate();
}

void TTrovCustomPanel::SetFrameController(TTrovFrameController* value) {
  if (frame_controller_) frame_controller_->UnregisterControl(*this);
  frame_controller_ = value;
  if (value) value->RegisterControl(*this);
}

void TTrovCustomPanel::ApplyFrameController() {
  const TTrovFrameController* controller = frame_controller_;
  if (!controller || !controller->FrameVisible()) return;
  SetBorderOuter(controller->FrameStyle());
  SetBorderSides(controller->FrameSides());
  SetFlatColor(controller->FrameColor());
  SetFlatColorAdjustment(0);
  SetColor(controller->Color());
  SetParentColor(controller->ParentColor());
  SetBorderHighlight(RaiseLightness(Color(), 100));
  SetBorderShadow(LowerLightness(Color(), 50));
  Invalidate();
}

int TTrovCustomPanel::FramesThickness() const {
  return FrameThickness(border_outer_, BevelWidth()) + FrameThickness(border_inner_, BevelWidth());
}

void TTrovCustomPanel::CreateParams(TCreateParams& params) const {
  TFramedPanel::CreateParams(params);
  // FullRepaint decides that.
  params.ClassStyle &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TTrovCustomPanel::PaintNonClient(TCanvas& canvas, const TRect& bounds) {
  TFramedPanel::PaintNonClient(canvas, bounds);
  TFramePair frame = FrameSettings();
  frame.BorderOuter = border_outer_;
  frame.BorderInner = border_inner_;
  // On purpose: the parent shows in a see-through rounded frame's corners, as it paints none beneath a child.
  if (frame.SeeThrough && border_outer_ == fsFlatRounded)
    PaintParentBeneathOuterFrame(canvas.Handle(), bounds);
  DrawFramePair(canvas, bounds, frame);
}

void TTrovCustomPanel::PaintParentBeneathOuterFrame(HDC dc, const TRect& bounds) {
  const TRect inside = InsetSides(bounds, BorderSides(), FrameThickness(border_outer_, BevelWidth()));
  TRect window;
  GetWindowRect(WindowHandle(), &window);
  const TPoint client = ClientOrigin() - window.TopLeft();

  const TSavedDC saved(dc);
  ExcludeClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
  saved.MoveOrigin(client.x, client.y);
  PaintParentTo(dc);
}

void TTrovCustomPanel::EraseBackground(HDC dc) {
  TFramedPanel::EraseBackground(dc);
  if (background_picture_.Empty()) return;
  DrawPictureOnDC(*this, *background_picture_.Graphic(), dc, background_options_.Has(poStretch),
                  Transparent());
}

void TTrovCustomPanel::DrawCaption(const TRect& rect) {
  const std::wstring caption = Caption();
  if (caption.empty()) return;

  const UINT flags = DT_WORDBREAK | DT_EXPANDTABS | DT_VCENTER | AlignmentFlag(alignment_);
  TRect place = InsetSides(rect, {sdLeft}, 1);
  const int height = Font().MeasureText(caption, flags, place.Width()).cy;
  if (alignment_vertical_ == avBottom) {
    place.top = place.bottom - height - 1;
  } else if (alignment_vertical_ == avCenter) {
    // A centred caption shows whole or not at all.
    if (height > place.top + place.bottom) return;
    place.top = (place.top + place.bottom - height) / 2;
    place.bottom = place.top + height;
  }

  TCanvas& canvas = Canvas();
  canvas.Font().Assign(Font());
  canvas.Brush().SetStyle(bsClear);
  if (!Enabled()) {
    canvas.Font().SetColor(clBtnHighlight);
    canvas.DrawText(caption, place.Moved(1, 1), flags);
    canvas.Font().SetColor(clBtnShadow);
  }
  canvas.DrawText(caption, place, flags);
  canvas.Brush().SetStyle(bsSolid);
}

void TTrovCustomPanel::WindowPosChanged(WINDOWPOS& position) {
  TFramedPanel::WindowPosChanged(position);
  const TSize old_size = std::exchange(window_size_, BoundsRect().Size());
  if (FullRepaint || !Caption().empty()) {
    Invalidate();
  } else if (HandleAllocated()) {
    InvalidateMovedEdges(old_size);
  }
}

void TTrovCustomPanel::InvalidateMovedEdges(TSize old_size) {
  const TRect both(0, 0, std::min(old_size.cx, window_size_.cx), std::min(old_size.cy, window_size_.cy));
  const TSize kept = AdjustFrameRect(both, true).Inflated(-BorderWidth(), -BorderWidth()).Size();
  const TRect right(kept.cx, 0, Width(), Height()), bottom(0, kept.cy, Width(), Height());
  if (old_size.cx != window_size_.cx) InvalidateRect(WindowHandle(), &right, TRUE);
  if (old_size.cy != window_size_.cy) InvalidateRect(WindowHandle(), &bottom, TRUE);
}

bool TTrovCustomPanel::CanAutoSize(int& width, int& height) {
  return !docking_ && TFramedPanel::CanAutoSize(width, height);
}

std::unique_ptr<TDockTree> TTrovCustomPanel::CreateDockManager() {
  SetDoubleBuffered(true);
  return std::make_unique<TTrovPanelDockManager>(*this);
}

void TTrovCustomPanel::DockClient(TDragDockObject& source) {
  const ScopedValue docking(docking_, AutoSize());
  if (docking_) {
    // An empty site that sizes itself has shrunk to nothing, and must open up for its first client.
    if ((Align() == alTop || Align() == alBottom) && Height() == 0) SetHeight(source.DockRect.Height());
    if ((Align() == alLeft || Align() == alRight) && Width() == 0) SetWidth(source.DockRect.Width());
  }
  TFramedPanel::DockClient(source);
}

}  // namespace keelhall
