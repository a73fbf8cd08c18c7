#include "frame/f_BusinessObject.h"

#include "frame/f_PropertyText.h"
#include "rtl/Exceptions.h"
#include "rtl/Format.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

// The first step of a name such as "a.b.c": the business object that a holds, if any, and "b.c".
struct TDottedName {
  Ref<IBusinessObject> object;
  WideString rest;
};

Ref<IBusinessObject> HeldObject(TPersistent& owner, const TPropInfo* prop) {
  if (!prop || !prop->getter) return nullptr;
  switch (prop->type.kind) {
    case tkClass:
      return dynamic_cast<TBusinessObject*>(std::any_cast<TPersistent*>(prop->Get(owner)));
    case tkInterface:
      return std::any_cast<Ref<IInterface>>(prop->Get(owner)).As<IBusinessObject>();
    default:
      return nullptr;
  }
}

std::optional<TDottedName> Descend(TPersistent& owner, std::wstring_view name) {
  const size_t dot = name.find(L'.');
  if (dot == name.npos) return std::nullopt;
  return TDottedName{HeldObject(owner, owner.ClassInfo().FindProperty(name.substr(0, dot))),
                     name.substr(dot + 1)};
}

}  // namespace

const TClassInfo& TBusinessObject::Class() {
  static const TClassInfo info(L"TBusinessObject", &TPersistent::Class(), nullptr, {});
  return info;
}

TPropDataKind TBusinessObject::GetPropKind(int index) { return DataKindOf(PropAt(index).type); }

TPropDataKind TBusinessObject::GetPropKindByName(const WideString& name) {
  if (const auto dotted = Descend(*this, name)) {
    return dotted->object ? dotted->object->GetPropKindByName(dotted->rest) : pdkUnknown;
  }
  const int index = IndexOfProperty(name);
  return index < 0 ? pdkUnknown : GetPropKind(index);
}

int TBusinessObject::GetPropCount() { return static_cast<int>(PropList().size()); }

WideString TBusinessObject::GetPropName(int index) { return PropAt(index).name; }

WideString TBusinessObject::GetPropText(int index) {
  const TPropInfo& prop = PropAt(index);
  return HasTextForm(prop.type) ? PropToText(*this, prop) : L"";
}

WideString TBusinessObject::GetPropTextByName(const WideString& name) {
  if (const auto dotted = Descend(*this, name)) {
    return dotted->object ? dotted->object->GetPropTextByName(dotted->rest) : L"";
  }
  const TPropInfo* prop = ClassInfo().FindProperty(name);
  return prop ? PropToText(*this, *prop) : L"";
}

void TBusinessObject::SetPropText(int index, const WideString& text) { SetPropFromText(PropAt(index), text); }

void TBusinessObject::SetPropTextByName(const WideString& name, const WideString& text) {
  if (const auto dotted = Descend(*this, name)) {
    if (dotted->object) dotted->object->SetPropTextByName(dotted->rest, text);
  } else if (const TPropInfo* prop = ClassInfo().FindProperty(name)) {
    SetPropFromText(*prop, text);
  }
}

void TBusinessObject::CopyFrom(const Ref<IBusinessObject>& source) {
  auto* other = source ? dynamic_cast<TPersistent*>(source->GetInstance()) : nullptr;
  if (!other) return;
  for (const TPropInfo* prop : PropList()) {
    const TPropInfo* from = other->ClassInfo().FindProperty(prop->name);
    if (!prop->setter || !from || !from->getter) continue;
    if (from->type.kind != tkClass && from->type.kind != tkInterface) CopyProp(*other, *from, *this, *prop);
  }
}

void TBusinessObject::ClearProps() {
  for (const TPropInfo* prop : PropList()) {
    if (prop->setter) ClearProp(*this, *prop);
  }
}

bool TBusinessObject::HasProperty(const WideString& name) {
  if (const auto dotted = Descend(*this, name))
    return dotted->object && dotted->object->HasProperty(dotted->rest);
  return ClassInfo().FindProperty(name) != nullptr;
}

int TBusinessObject::IndexOfProperty(const WideString& name) {
  const TPropList props = PropList();
  for (int index = 0; index < std::ssize(props); ++index) {
    if (SameText(props[index]->name, name)) return index;
  }
  return -1;
}

void TBusinessObject::SetPropFromText(const TPropInfo& prop, const WideString& text) {
  if (prop.setter) TextToProp(*this, prop, text);
}

TBusinessObject::TPropList TBusinessObject::PropList() const {
  return given_props_.value_or(TPropList(ClassInfo().Properties()));
}

const TPropInfo& TBusinessObject::PropAt(int index) const {
  const TPropList props = PropList();
  if (index < 0 || index >= std::ssize(props)) {
    throw EListError(WideFormat(L"Property index out of bounds (%d)", index));
  }
  return *props[index];
}

}  // namespace keelhall
