/*
 * Paints the parent's background behind a control, logging a failure instead of passing it on, and
 * draws single frames from picture strips.
 */
#include "controls/NVAGrafx.h"

#include "controls/trovGrafx.h"
#include "frame/f_Logging.h"

namespace keelhall {

void DrawParentBackground(TWinControl& control, HDC dc, bool invalidate_parent) {
  try {
    PaintParentBackground(control, dc, invalidate_parent);
  } catch (...) {
    // The control paints on without its parent's background.
    DebugLogAndGoOn(L"DrawParentBackground");
  }
}

void DrawGlyphFrame(TCanvas& canvas, const TRect& rect, const TGraphic& strip, int frame) {
  const TSavedDC saved(canvas.Handle());
  saved.Clip(rect);
  // Frame 2 of 16-pixel frames starts the strip 32 pixels further left; the clip hides its
  // neighbours.
  canvas.Draw(rect.left - frame * rect.Width(), rect.top, strip);
}

}  // namespace keelhall
