// The backgrounds of panels: gradients, pictures, and what the parent shows beneath a transparent one.
#pragma once

#include <cstdint>

#include "gui/Graphic.h"
#include "gui/WinControl.h"

namespace keelhall {

// "Horizontal" and "vertical" tell how the bands lie. The start colour is at the top or the left of an End
// gradient, at the left of a diagonal one, and on the outside of the others.
KEELHALL_ENUM(TGradientDirection, gdDiagonalUp, gdDiagonalDown, gdHorizontalEnd, gdHorizontalCenter,
              gdHorizontalBox, gdVerticalEnd, gdVerticalCenter, gdVerticalBox, gdSquareBox, gdBigSquareBox)

// `color_steps` up to 8 is the least width of a band; above that, the number of bands in 255 pixels. A
// rectangle that is too small for the direction gets the start colour.
void PaintGradient(TCanvas& canvas, const TRect& rect, TGradientDirection direction, TColor start_color,
                   TColor stop_color, uint8_t color_steps);

// Without `stretch` the graphic lies at the top left, on white unless `transparent`.
void DrawPictureOnDC(TWinControl& control, const TGraphic& graphic, HDC dc, bool stretch, bool transparent);

// What the parent and its windowless children paint beneath the control. `invalidate_parent` concerns only a
// parent that does not paint itself on a canvas.
void PaintParentBackground(TWinControl& control, HDC dc, bool invalidate_parent);

}  // namespace keelhall
