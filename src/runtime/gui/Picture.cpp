#include "gui/Picture.h"

#include "gui/Bitmap.h"
#include "gui/PNGObject.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

std::unique_ptr<TGraphic> NewGraphicFor(std::string_view bytes) {
  if (TPNGObject::IsPngFile(bytes)) return std::make_unique<TPNGObject>();
  if (bytes.starts_with("BM")) return std::make_unique<TBitmap>();
  return std::make_unique<TAlphaImage>();
}

}  // namespace

const TClassInfo& TPicture::Class() {
  static const TClassInfo info = Describe<TPicture, TPersistent>(L"TPicture");
  return info;
}

void TPicture::Assign(const TPersistent& source) {
  const auto* picture = dynamic_cast<const TPicture*>(&source);
  const auto* graphic = picture ? picture->Graphic() : dynamic_cast<const TGraphic*>(&source);
  if (!graphic) return picture ? Clear() : TPersistent::Assign(source);
  std::unique_ptr<TGraphic> copy = graphic->NewOfSameKind();
  copy->Assign(*graphic);
  Adopt(std::move(copy));
}

void TPicture::LoadFromMemory(std::string_view bytes) {
  std::unique_ptr<TGraphic> graphic = NewGraphicFor(bytes);
  graphic->LoadFromMemory(bytes);
  Adopt(std::move(graphic));
}

void TPicture::Adopt(std::unique_ptr<TGraphic> graphic) {
  graphic_ = std::move(graphic);
  if (graphic_) graphic_->OnChange = [this](TObject*) { Changed(); };
  Changed();
}

}  // namespace keelhall
