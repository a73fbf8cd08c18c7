#include "gui/Shape.h"

#include "rtl/Properties.h"

namespace keelhall {

const TClassInfo& TShape::Class() {
  static const TClassInfo info =
      Describe<TShape, TGraphicControl>(L"TShape", {
                                                       Property(L"Brush", &TShape::Brush),
                                                       Property(L"Pen", &TShape::Pen),
                                                   });
  return info;
}

TShape::TShape() {
  SetSize(65, 65);
  pen_.OnChange = brush_.OnChange = [this](TObject*) { Invalidate(); };
}

void TShape::Paint() {
  Canvas().Pen().Assign(pen_);
  Canvas().Brush().Assign(brush_);
  // A wide pen draws on both sides of the outline.
  const int before = pen_.Width() / 2;
  const int after = (pen_.Width() - 1) / 2;
  Canvas().Rectangle({before, before, Width() - after, Height() - after});
}

}  // namespace keelhall
