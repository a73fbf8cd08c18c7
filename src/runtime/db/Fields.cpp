#include "db/Fields.h"

#include <algorithm>

#include "db/DataSet.h"
#include "db/FieldClasses.h"
#include "rtl/Format.h"
#include "rtl/Handles.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

std::unique_ptr<TField> MakeField(const TFieldSetup& setup) {
  using namespace detail;
  for (const auto make : {MakeTextField, MakeNumberField, MakeDateField, MakeBinaryField})
    if (auto field = make(setup)) return field;
  return MakeVariantField(setup);
}

}  // namespace

TField& TFields::Add(const TFieldDef& definition) {
  dataset_.CheckInactive();
  ScopeExit undo([this, count = items_.size()] { items_.resize(count); });
  TField& field = AddTree(definition, nullptr);
  undo.Dismiss();
  return field;
}

TField& TFields::AddTree(const TFieldDef& definition, TField* parent) {
  std::unique_ptr<TField> made = MakeField({dataset_, definition, parent, Count()});
  if (Find(made->FieldName()))
    throw EDatabaseError(WideFormat(L"Duplicate field name '%s'", made->FieldName()));
  TField& field = *items_.emplace_back(std::move(made));
  if (field.DataType() == ftADT)
    for (const TFieldDef& child : definition.ChildDefs()) field.children_.push_back(&AddTree(child, &field));
  return field;
}

void TFields::Clear() {
  dataset_.CheckInactive();
  items_.clear();
}

TField& TFields::operator[](int index) const {
  if (index < 0 || index >= Count()) throw EDatabaseError(WideFormat(L"Field index %d out of range", index));
  return *items_[index];
}

TField& TFields::ByName(std::wstring_view name) const {
  if (TField* field = Find(name)) return *field;
  throw EDatabaseError(WideFormat(L"Field '%s' not found", name));
}

TField* TFields::Find(std::wstring_view name) const {
  for (const auto& field : items_)
    if (SameText(field->FieldName(), name)) return field.get();
  return nullptr;
}

std::vector<TField*> TFields::ByNames(std::wstring_view names) const {
  std::vector<TField*> fields;
  do {
    const size_t length = std::min(names.find(L';'), names.size());
    fields.push_back(&ByName(Trim(names.substr(0, length))));
    names.remove_prefix(std::min(length + 1, names.size()));
  } while (!names.empty());
  return fields;
}

bool TFields::Validating() const { return std::ranges::any_of(items_, &TField::Validating); }

}  // namespace keelhall
