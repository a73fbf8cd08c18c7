#include "gui/Pen.h"

#include "rtl/Properties.h"

namespace keelhall {

const TClassInfo& TPen::Class() {
  static const TClassInfo info = Describe<TPen, TPersistent>(
      L"TPen", {
                   Property(L"Color", &TPen::Color, &TPen::SetColor).Default(clBlack),
                   Property(L"Style", &TPen::Style, &TPen::SetStyle).Default(psSolid),
                   Property(L"Width", &TPen::Width, &TPen::SetWidth).Default(1),
               });
  return info;
}

void TPen::Assign(const TPersistent& source) {
  const auto* pen = dynamic_cast<const TPen*>(&source);
  pen ? Change(data_, pen->data_) : TPersistent::Assign(source);
}

HGDIOBJ TPen::CreateHandle() const {
  static_assert(psSolid == PS_SOLID && psClear == PS_NULL);
  return CreatePen(Style(), Width(), ColorToRGB(Color()));
}

}  // namespace keelhall
