// The pixels of a drop shadow: a small blurred template, and an image of any size stitched from it.
#pragma once

#include "gui/Bitmap.h"

namespace keelhall {

// How far the shadow reaches beyond each side of its form.
inline constexpr int kShadowMargin = 16;

// All bitmaps here have 32 bits. Blurs the colours with the radii 1 to `passes` in turn.
void BlurBitmap(TBitmap& bitmap, int passes);

void MakeShadowTemplate(TBitmap& pattern, TColor color, int blur_passes);

// Fills the border of an image that is at least twice the margin in each direction.
void StitchShadow(TBitmap& pattern, TBitmap& image);

}  // namespace keelhall
