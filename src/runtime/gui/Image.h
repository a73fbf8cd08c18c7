// A picture on its parent's window.
#pragma once

#include "gui/CustomControl.h"
#include "gui/Picture.h"

namespace keelhall {

class TImage : public TGraphicControl {
  KEELHALL_CLASS()

 public:
  TImage();

  TPicture& Picture() { return picture_; }
  void SetPicture(const TPicture& value) { picture_.Assign(value); }
  bool Center() const { return center_; }
  void SetCenter(bool value) { ChangeAndInvalidate(center_, value); }
  // For a bitmap; see TGraphic::Transparent.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);

 protected:
  void Paint() override;
  bool CanAutoSize(int& width, int& height) override;

 private:
  void PictureChanged();

  TPicture picture_;
  bool center_ = false;
  bool transparent_ = false;
};

}  // namespace keelhall
