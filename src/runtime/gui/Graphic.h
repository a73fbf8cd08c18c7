// An image of any kind that a canvas can draw.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gui/Geometry.h"
#include "rtl/Component.h"
#include "rtl/Exceptions.h"

namespace keelhall {

KEELHALL_EXCEPTION(EInvalidGraphic, Exception);

struct TPixel {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  uint8_t alpha = 0;

  bool operator==(const TPixel&) const = default;
};

// Something that takes its content from a picture file: PNG, JPEG, GIF (its first frame) or BMP, told apart
// by the content. A damaged one raises EInvalidGraphic and changes nothing.
class TLoadablePicture : public TPersistent {
 public:
  virtual void LoadFromMemory(std::string_view bytes) = 0;
  void LoadFromFile(std::wstring_view file_name);
  void LoadFromResource(HMODULE module, const std::wstring& name, const wchar_t* type = RT_RCDATA);

  // Fires when the content is loaded, assigned or cleared, and not when something draws into it.
  TNotifyEvent OnChange;

 protected:
  void Changed();
};

// Assign takes any graphic, or a picture.
class TGraphic : public TLoadablePicture {
  KEELHALL_CLASS()

 public:
  void Assign(const TPersistent& source) override;
  virtual void Clear() = 0;

  virtual TSize Size() const = 0;
  int Width() const { return Size().cx; }
  int Height() const { return Size().cy; }
  bool Empty() const { return Width() <= 0 || Height() <= 0; }

  // Whether a bitmap leaves out the colour of its bottom left pixel. An alpha channel always applies.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

  // Raises EInvalidGraphic for a size that is negative or too large to hold.
  static void CheckSize(TSize size);

 protected:
  bool transparent_ = false;

 private:
  friend class TCanvas;
  friend class TPicture;

  virtual std::unique_ptr<TGraphic> NewOfSameKind() const = 0;
  // The source is another graphic, and not empty.
  virtual void CopyFrom(const TGraphic& source) = 0;
  virtual void Draw(HDC dc, const TRect& rect) const = 0;
};

}  // namespace keelhall
