// Top-level windows whose whole look is a bitmap with an alpha value for each pixel.
#pragma once

#include <optional>

#include "gui/Bitmap.h"

namespace keelhall {

// Makes the window layered and gives it the image and its size. The image has 32 bits, with the colours
// multiplied by the alpha, as drawing a TAlphaImage on a new bitmap leaves them. After a failure GetLastError
// tells why.
bool UpdateLayeredImage(HWND window, TBitmap& image, std::optional<TPoint> position = {},
                        uint8_t alpha = 255);

}  // namespace keelhall
