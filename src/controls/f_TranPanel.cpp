#include "controls/f_TranPanel.h"

#include "rtl/Properties.h"

namespace keelhall {

const TClassInfo& TTranPanel::Class() {
  using Self = TTranPanel;
  static const TClassInfo info = Describe<Self, TFramedPanel>(
      L"TTranPanel", {Property(L"UseGradient", &Self::UseGradient, &Self::SetUseGradient).Default(false)});
  return info;
}

TRect TTranPanel::DrawBorders(TCanvas& canvas, const TRect& rect, TFramePair frame) {
  // A bevel that has one colour all round is a flat frame of BevelWidth.
  frame.BorderOuter = frame.BorderInner = fsPopup;
  frame.BorderHighlight = frame.BorderShadow = ShiftLightness(frame.FlatColor, frame.FlatColorAdjustment);
  return DrawFramePair(canvas, rect, frame);
}

void TTranPanel::PaintNonClient(TCanvas& canvas, const TRect& bounds) {
  TFramedPanel::PaintNonClient(canvas, bounds);
  DrawBorders(canvas, bounds, FrameSettings());
}

void TTranPanel::WindowPosChanged(WINDOWPOS& position) {
  Invalidate();
  TFramedPanel::WindowPosChanged(position);
}

void TTranPanel::MouseLeave() {
  if (!IsDesigning()) TFramedPanel::MouseLeave();
}

}  // namespace keelhall
