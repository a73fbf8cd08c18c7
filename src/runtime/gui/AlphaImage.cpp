#include "gui/AlphaImage.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "gui/GdiPlus.h"
#include "rtl/Properties.h"

// After <windows.h>.
#include <shlwapi.h>

namespace keelhall {
namespace {

void ReleaseStream(IStream* stream) { stream->Release(); }
using unique_stream = unique_handle<IStream*, ReleaseStream>;

unique_stream NewStream(std::string_view bytes) {
  unique_stream stream(SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()));
  if (!stream) throw std::bad_alloc();
  return stream;
}

// Keeps GDI+ from its other decoders, and from showing the first part of a file that was cut off as if that
// were all of it.
bool IsWholePictureFile(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return bytes.rfind("IEND\xAE\x42\x60\x82") != bytes.npos;
  if (bytes.starts_with("\xFF\xD8")) return bytes.find("\xFF\xD9", bytes.rfind("\xFF\xDA")) != bytes.npos;
  return bytes.starts_with("GIF8") || bytes.starts_with("BM");
}

[[noreturn]] void ThrowDamaged() { throw EInvalidGraphic(L"The picture is damaged or of an unknown format"); }

TPixel Premultiplied(TPixel pixel) {
  const auto scale = [&](uint8_t channel) {
    return static_cast<uint8_t>((channel * pixel.alpha + 127) / 255);
  };
  return {scale(pixel.blue), scale(pixel.green), scale(pixel.red), pixel.alpha};
}

struct TDecoded {
  TSize size;
  std::vector<TPixel> pixels;
};

TDecoded DecodePicture(std::string_view bytes) {
  if (!IsWholePictureFile(bytes)) ThrowDamaged();
  const TGdiPlusSession session;
  const unique_stream stream = NewStream(bytes);
  Gdiplus::Bitmap bitmap(stream.get());
  if (bitmap.GetLastStatus() != Gdiplus::Ok) ThrowDamaged();

  const TSize size(bitmap.GetWidth(), bitmap.GetHeight());
  TGraphic::CheckSize(size);
  std::vector<TPixel> pixels(size.cx * size.cy);
  Gdiplus::BitmapData data{};
  data.Stride = size.cx * sizeof(TPixel);
  data.Scan0 = pixels.data();
  const Gdiplus::Rect all(0, 0, size.cx, size.cy);
  constexpr UINT kIntoOurBuffer = Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf;
  if (bitmap.LockBits(&all, kIntoOurBuffer, PixelFormat32bppARGB, &data) != Gdiplus::Ok) ThrowDamaged();
  bitmap.UnlockBits(&data);
  return {size, std::move(pixels)};
}

constexpr size_t kLargestIconFile = 16 * 1024;

// Every dialog loads the same few icons, and starting the decoder for each would take most of its time.
TDecoded DecodeIcon(std::string_view bytes) {
  constexpr size_t kMostIcons = 64;
  constexpr size_t kMostPixels = 64 * 64;
  static std::mutex mutex;
  static std::map<std::string, TDecoded, std::less<>> icons;

  const std::lock_guard lock(mutex);
  if (const auto known = icons.find(bytes); known != icons.end()) return known->second;
  TDecoded decoded = DecodePicture(bytes);
  if (icons.size() == kMostIcons) icons.clear();
  if (decoded.pixels.size() <= kMostPixels) icons.emplace(bytes, decoded);
  return decoded;
}

}  // namespace

const TClassInfo& TAlphaImage::Class() {
  static const TClassInfo info = Describe<TAlphaImage, TGraphic>(L"TAlphaImage");
  return info;
}

TAlphaImage::TAlphaImage(TSize size) {
  CheckSize(size);
  Reset(size, std::vector<TPixel>(size.cx * size.cy));
}

void TAlphaImage::Reset(TSize size, std::vector<TPixel> pixels) {
  size_ = size;
  pixels_ = std::move(pixels);
  premultiplied_.reset();
}

void TAlphaImage::Clear() {
  Reset({}, {});
  Changed();
}

void TAlphaImage::LoadFromMemory(std::string_view bytes) {
  Decode(bytes);
  Changed();
}

void TAlphaImage::Decode(std::string_view bytes) {
  TDecoded decoded = bytes.size() <= kLargestIconFile ? DecodeIcon(bytes) : DecodePicture(bytes);
  Reset(decoded.size, std::move(decoded.pixels));
}

std::string TAlphaImage::EncodePng() const {
  constexpr CLSID kPngEncoder = {
      0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
  const TGdiPlusSession session;
  const unique_stream stream = NewStream({});
  std::vector<TPixel> pixels = pixels_;
  Gdiplus::Bitmap bitmap(size_.cx, size_.cy, size_.cx * sizeof(TPixel), PixelFormat32bppARGB,
                         reinterpret_cast<BYTE*>(pixels.data()));
  ULARGE_INTEGER length{};
  std::string bytes;
  if (bitmap.Save(stream.get(), &kPngEncoder, nullptr) == Gdiplus::Ok &&
      SUCCEEDED(IStream_Size(stream.get(), &length)) && SUCCEEDED(IStream_Reset(stream.get()))) {
    bytes.resize(length.LowPart);
    if (SUCCEEDED(IStream_Read(stream.get(), bytes.data(), length.LowPart))) return bytes;
  }
  throw EInvalidGraphic(L"The picture cannot be encoded");
}

size_t TAlphaImage::RowOffset(int y) const {
  if (y < 0 || y >= size_.cy) throw ERangeError(L"Scan line index out of range");
  return y * size_.cx;
}

std::span<TPixel> TAlphaImage::Pixels(int y) {
  premultiplied_.reset();
  return std::span(pixels_).subspan(RowOffset(y), size_.cx);
}

std::span<const TPixel> TAlphaImage::Pixels(int y) const {
  return std::span(pixels_).subspan(RowOffset(y), size_.cx);
}

void TAlphaImage::CopyFrom(const TGraphic& source) {
  if (const auto* image = dynamic_cast<const TAlphaImage*>(&source))
    return Reset(image->size_, image->pixels_);

  TBitmap bitmap(pf32bit);
  bitmap.Assign(source);
  std::vector<TPixel> pixels;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (TPixel pixel : bitmap.Pixels(y)) pixels.push_back({pixel.blue, pixel.green, pixel.red, 255});
  }
  if (source.Transparent()) {
    const TPixel left_out = *(pixels.end() - bitmap.Width());
    std::ranges::replace(pixels, left_out, TPixel{});
  }
  Reset(bitmap.Size(), std::move(pixels));
}

void TAlphaImage::Draw(HDC dc, const TRect& rect) const {
  if (!premultiplied_) {
    premultiplied_.emplace(size_, pf32bit);
    for (int y = 0; y < size_.cy; ++y) {
      std::ranges::transform(Pixels(y), premultiplied_->Pixels(y).begin(), Premultiplied);
    }
  }
  GdiAlphaBlend(dc, rect.left, rect.top, rect.Width(), rect.Height(), premultiplied_->Canvas().Handle(), 0, 0,
                size_.cx, size_.cy, {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
}

}  // namespace keelhall
