#include "controls/ShadowImage.h"

#include <algorithm>
#include <vector>

namespace keelhall {
namespace {

constexpr int kTemplateSide = 135;
constexpr int kCorner = 2 * kShadowMargin;
// All bands but the left one reach a pixel beneath the form.
constexpr int kBand = kShadowMargin + 1;
// A row and column of the template that lies clear of its corners.
constexpr int kMiddle = 65;

using TRows = std::vector<std::span<TPixel>>;

TRows RowsOf(TBitmap& bitmap) {
  TRows rows;
  for (int y = 0; y < bitmap.Height(); ++y) rows.push_back(bitmap.Pixels(y));
  return rows;
}

// In place, so the rows above hold this pass's results already.
void BlurPass(const TRows& rows, int radius) {
  const int height = std::ssize(rows);
  for (int y = 0; y < height; ++y) {
    const std::span<TPixel> above = rows[std::max(y - radius, 0)];
    const std::span<TPixel> below = rows[std::min(y + radius, height - 1)];
    const int width = std::ssize(above);
    for (int x = 0; x < width; ++x) {
      const int left = std::max(x - radius, 0);
      const int right = std::min(x + radius, width - 1);
      for (uint8_t TPixel::*channel : {&TPixel::blue, &TPixel::green, &TPixel::red}) {
        rows[y][x].*channel =
            (above[left].*channel + above[right].*channel + below[left].*channel + below[right].*channel) / 4;
      }
    }
  }
}

// Turns the brightness of the border into the opacity of the shadow's colour.
void ColorizeBorder(const TRows& rows, COLORREF color) {
  for (int y = 0; y < kTemplateSide; ++y) {
    const bool band_row = y < kBand || y >= kTemplateSide - kShadowMargin;
    for (int x = 0; x < kTemplateSide; ++x) {
      if (!band_row && x >= kShadowMargin && x < kTemplateSide - kShadowMargin) continue;
      const uint8_t alpha = rows[y][x].blue;
      const auto scaled = [alpha](int channel) { return static_cast<uint8_t>(channel * alpha / 255); };
      rows[y][x] = {scaled(GetBValue(color)), scaled(GetGValue(color)), scaled(GetRValue(color)), alpha};
    }
  }
}

}  // namespace

void BlurBitmap(TBitmap& bitmap, int passes) {
  const TRows rows = RowsOf(bitmap);
  for (int radius = 1; radius <= passes; ++radius) BlurPass(rows, radius);
}

void MakeShadowTemplate(TBitmap& pattern, TColor color, int blur_passes) {
  pattern.Clear();
  pattern.SetSize({kTemplateSide, kTemplateSide});
  const TRows rows = RowsOf(pattern);
  for (int y = kShadowMargin; y < kTemplateSide - kShadowMargin; ++y) {
    std::fill(rows[y].begin() + kShadowMargin, rows[y].end() - kShadowMargin, TPixel{255, 255, 255, 0});
  }
  BlurBitmap(pattern, blur_passes);
  ColorizeBorder(rows, ColorToRGB(color));
}

void StitchShadow(TBitmap& pattern, TBitmap& image) {
  const TRows from = RowsOf(pattern);
  const TRows to = RowsOf(image);
  const int height = image.Height();
  const auto copy_ends = [](std::span<TPixel> source, std::span<TPixel> target, int left, int right) {
    std::ranges::copy(source.first(left), target.begin());
    std::ranges::copy(source.last(right), target.end() - right);
  };
  const auto copy_row = [&](std::span<TPixel> source, std::span<TPixel> target, bool in_band) {
    copy_ends(source, target, kCorner, kCorner);
    if (in_band && std::ssize(target) >= 2 * kCorner) {
      std::fill(target.begin() + kCorner - 1, target.end() - kCorner, source[kMiddle]);
    }
  };
  for (int y = 0; y < kCorner; ++y) copy_row(from[y], to[y], y < kBand);
  for (int y = kCorner; y > 0; --y) copy_row(from[kTemplateSide - y], to[height - y], y <= kBand);
  for (int y = kCorner - 2; y < height - kCorner; ++y) {
    copy_ends(from[kMiddle], to[y], kShadowMargin, y >= kCorner - 1 ? kBand : 0);
  }
}

}  // namespace keelhall
