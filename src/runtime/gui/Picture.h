// A place for one graphic of any kind, or for none.
#pragma once

#include <memory>

#include "gui/Graphic.h"

namespace keelhall {

// A PNG file becomes a TPNGObject, a BMP file a TBitmap, and the others a TAlphaImage. OnChange also fires
// for the graphic's own changes.
class TPicture : public TLoadablePicture {
  KEELHALL_CLASS()

 public:
  // Copies a picture or a graphic.
  void Assign(const TPersistent& source) override;
  void LoadFromMemory(std::string_view bytes) override;
  void Clear() { Adopt(nullptr); }

  // Null when there is none.
  TGraphic* Graphic() const { return graphic_.get(); }
  bool Empty() const { return !graphic_ || graphic_->Empty(); }
  TSize Size() const { return graphic_ ? graphic_->Size() : TSize(); }
  int Width() const { return Size().cx; }
  int Height() const { return Size().cy; }

 private:
  void Adopt(std::unique_ptr<TGraphic> graphic);

  std::unique_ptr<TGraphic> graphic_;
};

}  // namespace keelhall
