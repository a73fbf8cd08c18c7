#include "rtl/TypeInfo.h"

#include <algorithm>
#include <charconv>

#include "rtl/Exceptions.h"
#include "rtl/Properties.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

std::vector<std::wstring> MemberNames(std::string_view members) {
  std::vector<std::wstring> names;
  while (!members.empty()) {
    const std::string_view member = members.substr(0, members.find(','));
    if (!IsBlank(member)) names.push_back(FromUtf8(Trim(member.substr(0, member.find('=')))));
    members.remove_prefix(std::min(member.size() + 1, members.size()));
  }
  return names;
}

}  // namespace

std::wstring TTypeInfo::MemberName(int64_t value) const {
  const std::vector<std::wstring> names = MemberNames(members);
  const int64_t index = value - detail::FirstMemberValue(members);
  return index >= 0 && index < std::ssize(names) ? names[index] : std::wstring();
}

std::optional<int64_t> TTypeInfo::MemberValue(std::wstring_view member) const {
  int64_t value = detail::FirstMemberValue(members);
  for (const std::wstring& candidate : MemberNames(members)) {
    if (SameText(candidate, member)) return value;
    ++value;
  }
  return std::nullopt;
}

int64_t detail::FirstMemberValue(std::string_view members) {
  int64_t value = 0;
  if (const size_t at = members.find('='); at != members.npos) {
    const std::string digits = Trim(members.substr(at + 1));
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
  }
  return value;
}

TTypeInfo detail::EnumType(TTypeKind kind, TEnumDeclaration declaration) {
  const int64_t first = FirstMemberValue(declaration.members);
  const int64_t last = first + std::ssize(MemberNames(declaration.members)) - 1;
  return {kind, declaration.name, first, last, declaration.members};
}

TPropValue TPropInfo::Get(TPersistent& object) const {
  if (!getter) throw EPropertyError(L"Property " + std::wstring(name) + L" cannot be read");
  return getter(object);
}

void TPropInfo::Set(TPersistent& object, const TPropValue& value) const {
  if (!setter) throw EPropertyError(L"Property " + std::wstring(name) + L" is read-only");
  try {
    setter(object, value);
  } catch (const std::bad_any_cast&) {
    throw EPropertyConvertError(L"Invalid value for property " + std::wstring(name));
  }
}

TPropInfo TPropInfo::Range(int64_t min, int64_t max) && {
  type.min = min;
  type.max = max;
  return std::move(*this);
}

TPropInfo TPropInfo::OfType(std::string_view type_name) && {
  type.name = type_name;
  return std::move(*this);
}

TPropInfo TPropInfo::MayStayEmpty() && {
  may_stay_empty = true;
  return std::move(*this);
}

TPropInfo Obsolete(std::wstring_view name) {
  return {
      .name = name, .type = {tkWString}, .setter = [](TPersistent&, const TPropValue&) {}, .obsolete = true};
}

TClassInfo::TClassInfo(std::wstring_view name, const TClassInfo* parent, Factory factory,
                       std::vector<TPropInfo> own)
    : name_(name), parent_(parent), factory_(factory), own_(std::move(own)) {
  if (parent) properties_ = parent->properties_;
  for (const TPropInfo& property : own_) {
    if (property.obsolete) continue;
    if (const TPropInfo* inherited = FindProperty(property.name)) {
      std::ranges::replace(properties_, inherited, &property);
    } else {
      properties_.push_back(&property);
    }
  }
}

TClassInfo::~TClassInfo() = default;

TClassInfo TClassInfo::WithDefinition(std::wstring_view resource_name) && {
  definition_ = resource_name;
  return std::move(*this);
}

bool TClassInfo::InheritsFrom(const TClassInfo& ancestor) const {
  return this == &ancestor || (parent_ && parent_->InheritsFrom(ancestor));
}

const TPropInfo* TClassInfo::FindProperty(std::wstring_view name) const {
  for (const TPropInfo* property : properties_) {
    if (SameText(property->name, name)) return property;
  }
  return nullptr;
}

const TPropInfo* TClassInfo::FindObsoleteProperty(std::wstring_view name) const {
  for (const TPropInfo& property : own_) {
    if (property.obsolete && SameText(property.name, name)) return &property;
  }
  return parent_ ? parent_->FindObsoleteProperty(name) : nullptr;
}

}  // namespace keelhall
