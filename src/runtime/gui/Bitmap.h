// An off-screen image to draw into, with a canvas or pixel by pixel.
#pragma once

#include <span>

#include "gui/Canvas.h"
#include "gui/Graphic.h"

namespace keelhall {

enum TPixelFormat { pf24bit = 24, pf32bit = 32 };

// New pixels are white in 24 bits and all zero in 32. Drawing a bitmap ignores its alpha bytes.
class TBitmap : public TGraphic {
  KEELHALL_CLASS()

 public:
  explicit TBitmap(TPixelFormat format = pf24bit) : format_(format) {}
  explicit TBitmap(TSize size, TPixelFormat format = pf24bit);

  void LoadFromMemory(std::string_view bytes) override;
  void Clear() override { SetSize({}); }

  TSize Size() const override { return size_; }
  // Keeps the pixels that both sizes have.
  void SetSize(TSize size);

  TCanvas& Canvas() { return canvas_; }
  // Row 0 is the top one; a pixel is blue, green, red and, in 32 bits, alpha. Raises ERangeError.
  std::span<uint8_t> ScanLine(int y);
  // The same for a 32-bit bitmap.
  std::span<TPixel> Pixels(int y);

 private:
  class TBitmapCanvas : public TCanvas {
   public:
    explicit TBitmapCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}

   private:
    void CreateHandle() override { SetHandle(bitmap_.MemoryDC()); }

    TBitmap& bitmap_;
  };

  std::unique_ptr<TGraphic> NewOfSameKind() const override { return std::make_unique<TBitmap>(format_); }
  void CopyFrom(const TGraphic& source) override;
  void Draw(HDC dc, const TRect& rect) const override;
  void Resize(TSize size);
  HDC MemoryDC();

  TPixelFormat format_;
  TSize size_;
  uint8_t* bits_ = nullptr;
  unique_hbitmap handle_;
  unique_hdc dc_;  // After the bitmap that it has selected, so that it goes first.
  TBitmapCanvas canvas_{*this};
};

}  // namespace keelhall
