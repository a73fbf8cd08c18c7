#include "gui/PNGObject.h"

#include <algorithm>

#include "rtl/Properties.h"

namespace keelhall {
namespace {

constexpr size_t kColorTypeOffset = 25;

// The source position under the middle of a target pixel.
int Sample(int offset, int target_length, int source_start, int source_length) {
  return source_start +
         static_cast<int>((2 * int64_t{offset} + 1) * source_length / (2 * int64_t{target_length}));
}

}  // namespace

const TClassInfo& TPNGObject::Class() {
  static const TClassInfo info = Describe<TPNGObject, TAlphaImage>(L"TPNGObject");
  return info;
}

TPNGObject::TPNGObject(TPngColorType color_type, TSize size) : TAlphaImage(size), color_type_(color_type) {
  if (color_type == TPngColorType::RgbAlpha || color_type == TPngColorType::GrayscaleAlpha) return;
  for (int y = 0; y < Height(); ++y) std::ranges::fill(Pixels(y), TPixel{.alpha = 255});
}

void TPNGObject::LoadFromMemory(std::string_view bytes) {
  Decode(bytes);
  color_type_ =
      IsPngFile(bytes) ? static_cast<TPngColorType>(bytes.at(kColorTypeOffset)) : TPngColorType::RgbAlpha;
  Changed();
}

void TPNGObject::CopyFrom(const TGraphic& source) {
  TAlphaImage::CopyFrom(source);
  const auto* png = dynamic_cast<const TPNGObject*>(&source);
  color_type_ = png ? png->color_type_ : TPngColorType::RgbAlpha;
}

void TPNGObject::CreateAlpha() {
  if (color_type_ == TPngColorType::Grayscale) color_type_ = TPngColorType::GrayscaleAlpha;
  if (color_type_ == TPngColorType::Rgb) color_type_ = TPngColorType::RgbAlpha;
}

void TPNGObject::DrawToPng(TPNGObject& target, const TRect& target_rect, const TRect& source_rect) const {
  const TRect target_bounds({}, target.Size());
  TRect area;
  if (source_rect.Empty() || !IntersectRect(&area, &target_rect, &target_bounds)) return;

  const TRect source_bounds({}, Size());
  for (int y = area.top; y < area.bottom; ++y) {
    const std::span<TPixel> row = target.Pixels(y);
    const int from_y =
        Sample(y - target_rect.top, target_rect.Height(), source_rect.top, source_rect.Height());
    for (int x = area.left; x < area.right; ++x) {
      const int from_x =
          Sample(x - target_rect.left, target_rect.Width(), source_rect.left, source_rect.Width());
      if (source_bounds.Contains({from_x, from_y})) row[x] = Pixels(from_y)[from_x];
    }
  }
}

}  // namespace keelhall
