// Small drawing routines of the owner-drawn controls.
#pragma once

#include "gui/Graphic.h"
#include "gui/WinControl.h"

namespace keelhall {

constexpr int RectWidth(const TRect& rect) { return rect.Width(); }
constexpr int RectHeight(const TRect& rect) { return rect.Height(); }

// Paints what the parent shows beneath the control. A failure of the parent's painting is ignored.
void DrawParentBackground(TWinControl& control, HDC dc, bool invalidate_parent = false);

// Draws one of the frames that lie side by side in a strip; a frame is as wide as the rectangle.
void DrawGlyphFrame(TCanvas& canvas, const TRect& rect, const TGraphic& strip, int frame);

}  // namespace keelhall
