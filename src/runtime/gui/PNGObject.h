// A PNG picture: an image with alpha that remembers how its file held the colours.
#pragma once

#include "gui/AlphaImage.h"

namespace keelhall {

// The values are those of a PNG file's header.
enum class TPngColorType : uint8_t { Grayscale = 0, Rgb = 2, Palette = 3, GrayscaleAlpha = 4, RgbAlpha = 6 };

class TPNGObject : public TAlphaImage {
  KEELHALL_CLASS()

 public:
  TPNGObject() = default;
  // A blank one with 8 bits a sample: transparent when the type has alpha, otherwise black.
  TPNGObject(TPngColorType color_type, TSize size);

  static bool IsPngFile(std::string_view bytes) { return bytes.starts_with("\x89PNG"); }
  void LoadFromMemory(std::string_view bytes) override;

  TPngColorType ColorType() const { return color_type_; }
  // Makes it a type with alpha, unless it has a palette. Pixels holds the alpha values.
  void CreateAlpha();

  // Replaces pixels of the target, alpha included, and scales when the sizes differ. Whatever lies outside
  // either picture is left out.
  void DrawToPng(TPNGObject& target, const TRect& target_rect, const TRect& source_rect) const;

 private:
  std::unique_ptr<TGraphic> NewOfSameKind() const override { return std::make_unique<TPNGObject>(); }
  void CopyFrom(const TGraphic& source) override;

  TPngColorType color_type_ = TPngColorType::RgbAlpha;
};

}  // namespace keelhall
