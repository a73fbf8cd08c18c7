// An image that is drawn with an alpha value for each pixel.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "gui/Bitmap.h"

namespace keelhall {

class TAlphaImage : public TGraphic {
  KEELHALL_CLASS()

 public:
  TAlphaImage() = default;
  // Wholly transparent.
  explicit TAlphaImage(TSize size);
  explicit TAlphaImage(const TBitmap& bitmap) { Assign(bitmap); }

  void LoadFromMemory(std::string_view bytes) override;
  void Clear() override;
  TSize Size() const override { return size_; }

  // Row 0 is the top one, and the colours are not multiplied by the alpha. Raises ERangeError.
  std::span<TPixel> Pixels(int y);
  std::span<const TPixel> Pixels(int y) const;

  std::string EncodePng() const;

 protected:
  void CopyFrom(const TGraphic& source) override;
  void Decode(std::string_view bytes);

 private:
  std::unique_ptr<TGraphic> NewOfSameKind() const override { return std::make_unique<TAlphaImage>(); }
  void Draw(HDC dc, const TRect& rect) const override;
  void Reset(TSize size, std::vector<TPixel> pixels);
  size_t RowOffset(int y) const;

  TSize size_;
  std::vector<TPixel> pixels_;
  mutable std::optional<TBitmap> premultiplied_;
};

}  // namespace keelhall
