#include "db/Field.h"

#include <utility>

#include "db/DataSet.h"
#include "rtl/FloatEnvironment.h"
#include "rtl/Format.h"
#include "rtl/Handles.h"
#include "rtl/Numbers.h"

namespace keelhall {

TField::TField(const TFieldSetup& setup)
    : Required(setup.definition.Required),
      dataset_(setup.dataset),
      field_name_(setup.parent ? setup.parent->FieldName() + L'.' + setup.definition.Name()
                               : setup.definition.Name()),
      index_(setup.index),
      data_type_(setup.definition.DataType()),
      size_(setup.definition.Size()),
      parent_(setup.parent) {}

void TField::SetFieldKind(TFieldKind kind) {
  dataset_.CheckInactive();
  if (kind == fkCalculated && (DataSize() == 0 || data_type_ == ftVariant))
    throw EDatabaseError(WideFormat(L"Field '%s' cannot be a calculated field", DisplayName()));
  field_kind_ = kind;
}

template <class Conversion>
auto TField::Guarded(TConversion conversion, Conversion convert) const {
  if (exact_conversions_ & conversion) return convert();
  const TDefaultFloatEnvironment environment;
  return convert();
}

std::wstring TField::AsString() const {
  return Guarded(kAsString, [&] { return AsStringImpl(); });
}

WideString TField::AsWideString() const {
  return Guarded(kAsWideString, [&] { return AsWideStringImpl(); });
}

int TField::AsInteger() const {
  const std::int64_t value = AsLargeInt();
  if (!std::in_range<int>(value)) ThrowInvalidValue(std::to_wstring(value), L"32-bit integer");
  return static_cast<int>(value);
}

std::int64_t TField::AsLargeInt() const {
  return Guarded(kAsLargeInt, [&] { return AsLargeIntImpl(); });
}

double TField::AsFloat() const {
  return Guarded(kAsFloat, [&] { return AsFloatImpl(); });
}

Currency TField::AsCurrency() const {
  return Guarded(kAsCurrency, [&] { return AsCurrencyImpl(); });
}

TDateTime TField::AsDateTime() const {
  return Guarded(kAsDateTime, [&] { return AsDateTimeImpl(); });
}

bool TField::AsBoolean() const {
  return Guarded(kAsBoolean, [&] { return AsBooleanImpl(); });
}

std::string TField::AsBytes() const { ThrowAccessError(L"Bytes"); }

Variant TField::Value() const {
  const TDefaultFloatEnvironment environment;
  return IsNull() ? Variant::Null() : ToVariant();
}

void TField::SetAsString(std::wstring_view value) {
  Guarded(kSetAsString, [&] { SetAsStringImpl(value); });
}

void TField::SetAsLargeInt(std::int64_t value) {
  Guarded(kSetAsLargeInt, [&] { SetAsLargeIntImpl(value); });
}

void TField::SetAsFloat(double value) {
  Guarded(kSetAsFloat, [&] { SetAsFloatImpl(value); });
}

void TField::SetAsCurrency(Currency value) {
  Guarded(kSetAsCurrency, [&] { SetAsCurrencyImpl(value); });
}

void TField::SetAsDateTime(TDateTime value) {
  Guarded(kSetAsDateTime, [&] { SetAsDateTimeImpl(value); });
}

void TField::SetAsBoolean(bool value) {
  Guarded(kSetAsBoolean, [&] { SetAsBooleanImpl(value); });
}

void TField::SetAsBytes(std::string_view) { ThrowAccessError(L"Bytes"); }

void TField::SetValue(const Variant& value) {
  if (!value.HasValue()) return Clear();
  const TDefaultFloatEnvironment environment;
  try {
    FromVariant(value);
  } catch (const EVariantError& error) {
    throw EDatabaseError(WideFormat(L"Invalid value for field '%s': %s", DisplayName(), error.Message()));
  }
}

std::int64_t TField::AsLargeIntImpl() const { ThrowAccessError(L"Integer"); }
double TField::AsFloatImpl() const { ThrowAccessError(L"Float"); }
Currency TField::AsCurrencyImpl() const { return ToCurrency(AsFloatImpl()); }
TDateTime TField::AsDateTimeImpl() const { ThrowAccessError(L"DateTime"); }
bool TField::AsBooleanImpl() const { ThrowAccessError(L"Boolean"); }

void TField::SetAsStringImpl(std::wstring_view) { ThrowAccessError(L"String"); }
void TField::SetAsLargeIntImpl(std::int64_t) { ThrowAccessError(L"Integer"); }
void TField::SetAsFloatImpl(double) { ThrowAccessError(L"Float"); }
void TField::SetAsCurrencyImpl(Currency value) { SetAsFloatImpl(static_cast<double>(value.ToFloat())); }
void TField::SetAsDateTimeImpl(TDateTime) { ThrowAccessError(L"DateTime"); }
void TField::SetAsBooleanImpl(bool) { ThrowAccessError(L"Boolean"); }

// Handlers are called through a copy, so that one may replace itself.
std::wstring TField::GetText(bool display_text) {
  const TFieldGetTextEvent handler = OnGetText;
  if (!handler) return AsString();
  std::wstring text;
  handler(*this, text, display_text);
  return text;
}

void TField::SetText(const std::wstring& text) {
  const TFieldSetTextEvent handler = OnSetText;
  handler ? handler(*this, text) : SetAsString(text);
}

void TField::Validate(const TFieldData& data) {
  if (!OnValidate) return;
  const ScopedValue pending(pending_, &data);
  TFieldNotifyEvent{OnValidate}(*this);
}

TFieldData TField::GetData() const { return pending_ ? *pending_ : dataset_.GetFieldData(*this); }

void TField::SetData(const TFieldData& data) { dataset_.SetFieldData(*this, data); }

void TField::ThrowAccessError(std::wstring_view type_name) const {
  throw EDatabaseError(WideFormat(L"Cannot access field '%s' as type %s", DisplayName(), type_name));
}

void TField::ThrowInvalidValue(std::wstring_view text, std::wstring_view kind) const {
  throw EDatabaseError(WideFormat(L"'%s' is not a valid %s value for field '%s'", text, kind, DisplayName()));
}

std::int64_t TField::Rounded(long double value) const {
  try {
    return Round(value);
  } catch (const ERangeError&) {
    ThrowInvalidValue(FloatToStr(value), L"integer");
  }
}

Currency TField::ToCurrency(long double value) const {
  try {
    return Currency::FromFloat(value);
  } catch (const ERangeError&) {
    ThrowInvalidValue(FloatToStr(value), L"currency");
  }
}

}  // namespace keelhall
