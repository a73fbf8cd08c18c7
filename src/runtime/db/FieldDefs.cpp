#include "db/FieldDefs.h"

#include "db/DatabaseError.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

constexpr int kMaxBcdDecimals = 32;
constexpr int kGuidTextLength = 38;

int EffectiveSize(TFieldType data_type, int size) {
  switch (data_type) {
    case ftString:
    case ftFixedChar:
    case ftWideString:
      return size != 0 ? size : 20;
    case ftBytes:
    case ftVarBytes:
      return size != 0 ? size : 16;
    case ftBCD:
      return size != 0 ? size : 4;
    case ftGuid:
      return kGuidTextLength;
    default:
      return 0;
  }
}

}  // namespace

TFieldDef::TFieldDef(std::wstring name, TFieldType data_type, int size, bool required)
    : Required(required),
      name_(std::move(name)),
      data_type_(data_type),
      size_(EffectiveSize(data_type, size)),
      child_defs_(std::make_unique<TFieldDefs>()) {
  if (name_.empty()) throw EDatabaseError(L"Field name missing");
  if (size_ < 0 || (data_type == ftBCD && size_ > kMaxBcdDecimals))
    throw EDatabaseError(L"Invalid size " + std::to_wstring(size) + L" for field '" + name_ + L"'");
}

TFieldDef& TFieldDefs::Add(std::wstring name, TFieldType data_type, int size, bool required) {
  if (IndexOf(name) >= 0) throw EDatabaseError(L"Duplicate field name '" + name + L"'");
  return items_.emplace_back(std::move(name), data_type, size, required);
}

TFieldDef& TFieldDefs::operator[](int index) {
  if (index < 0 || index >= Count())
    throw EDatabaseError(L"Field definition index " + std::to_wstring(index) + L" out of range");
  return items_[index];
}

int TFieldDefs::IndexOf(std::wstring_view name) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(items_[i].Name(), name)) return i;
  return -1;
}

}  // namespace keelhall
