#include "gui/Bitmap.h"

#include <algorithm>

#include "gui/AlphaImage.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

size_t RowBytes(int width, TPixelFormat format) { return static_cast<size_t>(width) * (format / 8); }

size_t Stride(int width, TPixelFormat format) { return (RowBytes(width, format) + 3) / 4 * 4; }

}  // namespace

const TClassInfo& TBitmap::Class() {
  static const TClassInfo info = Describe<TBitmap, TGraphic>(L"TBitmap");
  return info;
}

TBitmap::TBitmap(TSize size, TPixelFormat format) : format_(format) { Resize(size); }

void TBitmap::LoadFromMemory(std::string_view bytes) {
  TAlphaImage image;
  image.LoadFromMemory(bytes);
  CopyFrom(image);
  Changed();
}

void TBitmap::SetSize(TSize size) {
  if (size == size_) return;
  Resize(size);
  Changed();
}

void TBitmap::Resize(TSize size) {
  size = {std::max(size.cx, 0L), std::max(size.cy, 0L)};
  CheckSize(size);

  // An empty bitmap keeps one pixel, so that drawing on its canvas is harmless.
  const TSize held(std::max(size.cx, 1L), std::max(size.cy, 1L));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = held.cx;
  info.bmiHeader.biHeight = -held.cy;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = format_;
  void* memory = nullptr;
  unique_hbitmap handle(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0));
  if (!handle) ThrowLastOSError();

  auto* bits = static_cast<uint8_t*>(memory);
  const size_t stride = Stride(held.cx, format_);
  if (format_ == pf24bit) std::fill_n(bits, stride * held.cy, 0xFF);
  for (int y = 0; y < std::min(size.cy, size_.cy); ++y) {
    std::copy_n(ScanLine(y).data(), RowBytes(std::min(size.cx, size_.cx), format_), bits + y * stride);
  }

  if (dc_) SelectObject(dc_.get(), handle.get());
  handle_ = std::move(handle);
  bits_ = bits;
  size_ = size;
  MemoryDC();
}

HDC TBitmap::MemoryDC() {
  if (!handle_) Resize({});
  if (!dc_) {
    dc_.reset(CreateCompatibleDC(nullptr));
    if (!dc_) ThrowLastOSError();
    SelectObject(dc_.get(), handle_.get());
  }
  return dc_.get();
}

std::span<uint8_t> TBitmap::ScanLine(int y) {
  if (y < 0 || y >= size_.cy) throw ERangeError(L"Scan line index out of range");
  GdiFlush();
  return {bits_ + y * Stride(size_.cx, format_), RowBytes(size_.cx, format_)};
}

std::span<TPixel> TBitmap::Pixels(int y) {
  if (format_ != pf32bit) throw EInvalidOperation(L"The bitmap has no alpha channel");
  return {reinterpret_cast<TPixel*>(ScanLine(y).data()), static_cast<size_t>(size_.cx)};
}

void TBitmap::CopyFrom(const TGraphic& source) {
  Resize({});
  Resize(source.Size());
  const TRect all({}, size_);
  if (const auto* bitmap = dynamic_cast<const TBitmap*>(&source)) {
    CopyPixels(dc_.get(), all, bitmap->dc_.get(), all);
  } else {
    canvas_.StretchDraw(all, source);
  }
}

void TBitmap::Draw(HDC dc, const TRect& rect) const {
  if (!Transparent()) return CopyPixels(dc, rect, dc_.get(), {{}, size_});
  GdiTransparentBlt(dc, rect.left, rect.top, rect.Width(), rect.Height(), dc_.get(), 0, 0, size_.cx, size_.cy,
                    GetPixel(dc_.get(), 0, size_.cy - 1));
}

}  // namespace keelhall
