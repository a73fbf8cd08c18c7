#include "controls/XPCheckBox.h"

#include "rtl/Properties.h"

namespace keelhall {

const TClassInfo& TXPCheckBox::Class() {
  using T = TXPCheckBox;
  static const TClassInfo info = Describe<T, TGlyphCheckBox>(
      L"TXPCheckBox",
      {Property(L"UnFocusBorderColor", &T::UnFocusBorderColor, &T::SetUnFocusBorderColor).Default(clWhite)});
  return info;
}

TXPCheckBox::TXPCheckBox() {
  SetThumbWidth(15);
  SetUnFocusBorderColor(clWhite);
}

int TXPCheckBox::FrameCount(const TGraphic& glyph) const {
  return glyph.Width() > 2 * glyph.Height() ? kStripFrames : 1;
}

void TXPCheckBox::DrawSquare(TCanvas& canvas, const TRect& box, bool enabled) {
  TGlyphCheckBox::DrawSquare(canvas, box, enabled);
  canvas.FrameRect(box.Inflated(-1, -1), Focused() ? FocusBorderColor() : UnFocusBorderColor());
}

}  // namespace keelhall
