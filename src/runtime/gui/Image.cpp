#include "gui/Image.h"

#include "rtl/Properties.h"

namespace keelhall {

const TClassInfo& TImage::Class() {
  static const TClassInfo info = Describe<TImage, TGraphicControl>(
      L"TImage", {
                     Property(L"Center", &TImage::Center, &TImage::SetCenter).Default(false),
                     Property(L"Picture", &TImage::Picture, &TImage::SetPicture),
                     Property(L"Transparent", &TImage::Transparent, &TImage::SetTransparent).Default(false),
                 });
  return info;
}

TImage::TImage() {
  SetSize(105, 105);
  picture_.OnChange = [this](TObject*) { PictureChanged(); };
}

void TImage::SetTransparent(bool value) {
  transparent_ = value;
  PictureChanged();
}

void TImage::PictureChanged() {
  if (TGraphic* graphic = picture_.Graphic()) graphic->SetTransparent(transparent_);
  AdjustSize();
  Invalidate();
}

bool TImage::CanAutoSize(int& width, int& height) {
  if (picture_.Empty()) return false;
  width = picture_.Width();
  height = picture_.Height();
  return true;
}

void TImage::Paint() {
  if (picture_.Empty()) return;
  const TPoint at =
      center_ ? TPoint((Width() - picture_.Width()) / 2, (Height() - picture_.Height()) / 2) : TPoint();
  Canvas().Draw(at.x, at.y, *picture_.Graphic());
}

}  // namespace keelhall
