/*
 * Paints a button in layers, from the face through border, edges and focus frame to the content.
 * Each layer covers part of the one before, so their order matters.
 */
#include "controls/ModalSpeedButton.h"

#include "rtl/Properties.h"

namespace keelhall {

const TClassInfo& TModalSpeedButton::Class() {
  static const TClassInfo info = Describe<TModalSpeedButton, TCustomSpeedButton>(L"TModalSpeedButton");
  return info;
}

TColor TModalSpeedButton::FaceColor(bool hot, bool down) const {
  if (down && ColorWhenDown() != clNone) return ColorWhenDown();
  // Also reached while pressed if ColorWhenDown is clNone, so a hot button then keeps its hot
  // colour.
  return hot && HotTrackColor() != clNone ? HotTrackColor() : Color();
}

void TModalSpeedButton::DrawButton(TCanvas& canvas, const TButtonImage& image) {
  const bool down = image.down && image.enabled;
  const TRect bounds({}, image.size);
  if (!image.transparent) canvas.FillRect(bounds, FaceColor(image.hot, down));
  if (HasBorder()) canvas.FrameRect(bounds, ShadowColor());
  if (!Flat() || image.hot || down) {
    const TRect edges = HasBorder() ? bounds.Inflated(-1, -1) : bounds;
    // Frames all four sides in the lower colour, then covers the top and left. At a width of 20
    // the upper line takes 19 pixels, leaving the corner to the right side.
    canvas.FrameRect(edges, down ? LightColor() : ShadowColor());
    const TColor upper = down ? ShadowColor() : LightColor();
    canvas.FillRect(Bounds(edges.left, edges.top, edges.Width() - 1, 1), upper);
    canvas.FillRect(Bounds(edges.left, edges.top, 1, edges.Height() - 1), upper);
  }
  if (Focused()) {
    canvas.FrameRect(bounds, BorderFocusColor());
    if (BoldFocusBorder()) canvas.FrameRect(bounds.Inflated(-1, -1), BorderFocusColor());
  }
  DrawButtonContent(canvas, image, image.enabled ? Font().Color() : DisableFontColor());
}

}  // namespace keelhall
