// The panel of the windows that are built at run time: a flat frame, and no caption.
#pragma once

#include "controls/FramedPanel.h"

namespace keelhall {

using TtpGridStyle = TTrovGridStyle;

// From the outside in, its frame is BevelWidth in the flat colour, BorderWidth in BorderColor, and the first
// again. BorderHighlight and BorderShadow have no effect.
class TTranPanel : public TFramedPanel {
  KEELHALL_CLASS()

 public:
  bool UseGradient() const { return use_gradient_; }
  void SetUseGradient(bool value) { ChangeLook(use_gradient_, value); }

 protected:
  // This panel's own names for what its base does.
  TRect AdjustBorderRect(const TRect& rect, bool with_border_width) const {
    return AdjustFrameRect(rect, with_border_width);
  }
  TPoint GetCursorClientPos() { return GetMousePosition(); }
  TRect GetPanelRect() const { return GetBoundsRect(); }
  static constexpr auto& PaintParentImage = PaintParentBackground;
  static void PaintParentImageOnCanvas(TWinControl& control, TCanvas& canvas, bool invalidate_parent) {
    PaintParentImage(control, canvas.Handle(), invalidate_parent);
  }

  // Returns the rectangle inside the frame.
  virtual TRect DrawBorders(TCanvas& canvas, const TRect& rect, TFramePair frame);

  int FramesThickness() const override { return 2 * BevelWidth(); }
  void PaintNonClient(TCanvas& canvas, const TRect& bounds) override;
  void WindowPosChanged(WINDOWPOS& position) override;
  void MouseLeave() override;
};

}  // namespace keelhall
