// The check box that takes its colours and pictures from the skin.
#pragma once

#include "controls/GlyphCheckBox.h"

namespace keelhall {

// Its square has a second ring, in FocusBorderColor or UnFocusBorderColor. A glyph that is too narrow for a
// strip serves for every state.
class TXPCheckBox : public TGlyphCheckBox {
  KEELHALL_CLASS()

 public:
  TXPCheckBox();

 protected:
  int FrameCount(const TGraphic& glyph) const override;
  void DrawSquare(TCanvas& canvas, const TRect& box, bool enabled) override;
};

}  // namespace keelhall
