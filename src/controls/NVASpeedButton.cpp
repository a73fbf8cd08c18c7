#include "controls/NVASpeedButton.h"

#include "rtl/Properties.h"

namespace keelhall {
namespace {

TButtonColors PaletteFor(const TButtonImage& button) {
  if (!button.enabled) return {kDisabledFaceColor, kDisabledFrameColor, 0x999999, clNone};
  const bool hot = button.hot;
  const TColor ring = ControlStateColors[hot ? kHotLook : kNormalLook].outer;
  switch (button.kind) {
    case mbkCancel:
      return {hot ? 0xFFF4EA : clWhite, 0xF48542, 0xF48542, ring};
    case mbkClose:
      return {hot ? 0xF9F6F4 : clWhite, hot ? 0xD8D3D1u : 0xD9D9D9u, kTextColor, ring};
    case mbkNext:
      return {hot ? 0xE6F0FF : clWhite, 0x086BFF, 0x086BFF, ring};
    default:
      return {kAccentColor, kAccentColor, clWhite, ControlStateColors[kHotLook].inner};
  }
}

}  // namespace

const TClassInfo& TNVASpeedButton::Class() {
  static const TClassInfo info = Describe<TNVASpeedButton, TCustomSpeedButton>(L"TNVASpeedButton");
  return info;
}

void TNVASpeedButton::DrawButton(TCanvas& canvas, const TButtonImage& image) {
  DrawModalButton(canvas, image, PaletteFor(image));
}

}  // namespace keelhall
