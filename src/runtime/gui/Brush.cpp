#include "gui/Brush.h"

#include "rtl/Properties.h"

namespace keelhall {

const TClassInfo& TBrush::Class() {
  static const TClassInfo info = Describe<TBrush, TPersistent>(
      L"TBrush", {
                     Property(L"Color", &TBrush::Color, &TBrush::SetColor).Default(clWhite),
                     Property(L"Style", &TBrush::Style, &TBrush::SetStyle).Default(bsSolid),
                 });
  return info;
}

void TBrush::Assign(const TPersistent& source) {
  const auto* brush = dynamic_cast<const TBrush*>(&source);
  brush ? Change(data_, brush->data_) : TPersistent::Assign(source);
}

HGDIOBJ TBrush::CreateHandle() const {
  const LOGBRUSH brush{static_cast<UINT>(Style() == bsClear ? BS_HOLLOW : BS_SOLID), ColorToRGB(Color()), 0};
  return CreateBrushIndirect(&brush);
}

}  // namespace keelhall
