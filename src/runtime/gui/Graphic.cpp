#include "gui/Graphic.h"

#include "gui/Picture.h"
#include "rtl/Files.h"
#include "rtl/Properties.h"
#include "rtl/Resources.h"

namespace keelhall {

void TLoadablePicture::LoadFromFile(std::wstring_view file_name) { LoadFromMemory(ReadFileBytes(file_name)); }

void TLoadablePicture::LoadFromResource(HMODULE module, const std::wstring& name, const wchar_t* type) {
  LoadFromMemory(ResourceBytes(module, name, type));
}

void TLoadablePicture::Changed() {
  if (OnChange) OnChange(this);
}

const TClassInfo& TGraphic::Class() {
  static const TClassInfo info = Describe<TGraphic, TPersistent>(L"TGraphic");
  return info;
}

void TGraphic::Assign(const TPersistent& source) {
  const auto* picture = dynamic_cast<const TPicture*>(&source);
  const auto* graphic = picture ? picture->Graphic() : dynamic_cast<const TGraphic*>(&source);
  if (!picture && !graphic) return TPersistent::Assign(source);
  if (graphic == this) return;
  if (!graphic || graphic->Empty()) return Clear();
  CopyFrom(*graphic);
  transparent_ = graphic->transparent_;
  Changed();
}

void TGraphic::SetTransparent(bool transparent) {
  if (std::exchange(transparent_, transparent) != transparent) Changed();
}

void TGraphic::CheckSize(TSize size) {
  constexpr int64_t kMaxPixels = 1 << 27;
  if (size.cx < 0 || size.cy < 0 || int64_t{size.cx} * size.cy > kMaxPixels) {
    throw EInvalidGraphic(L"Invalid picture size");
  }
}

}  // namespace keelhall
