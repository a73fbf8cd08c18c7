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
  // Returns the rectangle inside the frame.
  virtual TRect DrawBorders(TCanvas& canvas, const TRect& rect, TFramePair frame);

  int FramesThickness() const override { return 2 * BevelWidth(); }
  void PaintNonClient(TCanvas& canvas, const TRect& bounds) override;
  void WindowPosChanged(WINDOWPOS& position) override;
  void MouseLeave() override;
};

}  // namespace keelhall
