#include "controls/NVAGrafx.h"

#include "controls/trovGrafx.h"

namespace keelhall {

void DrawParentBackground(TWinControl& control, HDC dc, bool invalidate_parent) {
  try {
    PaintParentBackground(control, dc, invalidate_parent);
  } catch (...) {
    // The parent meets the same failure when it paints itself, and reports it then.
  }
}

void DrawGlyphFrame(TCanvas& canvas, const TRect& rect, const TGraphic& strip, int frame) {
  const TSavedDC saved(canvas.Handle());
  saved.Clip(rect);
  canvas.Draw(rect.left - frame * rect.Width(), rect.top, strip);
}

}  // namespace keelhall
