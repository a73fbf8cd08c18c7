#include "gui/LayeredWindow.h"

namespace keelhall {

bool UpdateLayeredImage(HWND window, TBitmap& image, std::optional<TPoint> position, uint8_t alpha) {
  const LONG style = GetWindowLongW(window, GWL_EXSTYLE);
  if (!(style & WS_EX_LAYERED)) SetWindowLongW(window, GWL_EXSTYLE, style | WS_EX_LAYERED);

  TSize size = image.Size();
  TPoint origin;
  BLENDFUNCTION blend{AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA};
  return UpdateLayeredWindow(window, nullptr, position ? &*position : nullptr, &size, image.Canvas().Handle(),
                             &origin, 0, &blend, ULW_ALPHA);
}

}  // namespace keelhall
