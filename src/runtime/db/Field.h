// A column of a dataset, through which the current record's value is read and written in any fitting form.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/DatabaseError.h"
#include "db/FieldDefs.h"
#include "rtl/Currency.h"
#include "rtl/Types.h"
#include "rtl/Variant.h"
#include "rtl/WideString.h"

namespace keelhall {

class TDataSet;
class TField;

// The bytes of a value, or nothing for null.
using TFieldData = std::optional<std::string_view>;

// Calculated fields get their values in OnCalcFields. An internally calculated one is left to the dataset.
enum TFieldKind { fkData, fkCalculated, fkInternalCalc };

using TFieldNotifyEvent = std::function<void(TField& sender)>;
using TFieldGetTextEvent = std::function<void(TField& sender, std::wstring& text, bool display_text)>;
using TFieldSetTextEvent = std::function<void(TField& sender, const std::wstring& text)>;

// What a field is made from.
struct TFieldSetup {
  TDataSet& dataset;
  const TFieldDef& definition;
  TField* parent;
  int index;
};

// A form that the type lacks, a text that does not convert and a number that does not fit raise
// EDatabaseError and change nothing. Null reads as an empty text or zero, except that an empty text field
// holds no number.
class TField : public TObject {
 public:
  TDataSet& DataSet() const { return dataset_; }
  // "Parent.Child" for a member of an ftADT field.
  const std::wstring& FieldName() const { return field_name_; }
  const std::wstring& DisplayName() const { return DisplayLabel.empty() ? field_name_ : DisplayLabel; }
  int Index() const { return index_; }
  TFieldType DataType() const { return data_type_; }
  int Size() const { return size_; }
  // The bytes that a value takes in a record; 0 for large, composite and unsupported types.
  virtual std::int64_t DataSize() const { return 0; }
  virtual bool IsBlob() const { return false; }
  virtual bool IsSupported() const { return true; }
  TField* ParentField() const { return parent_; }
  const std::vector<TField*>& ChildFields() const { return children_; }

  TFieldKind FieldKind() const { return field_kind_; }
  // Only while the dataset is closed, and only for values that lie wholly in the record.
  void SetFieldKind(TFieldKind kind);

  virtual bool IsNull() const { return !GetData(); }
  virtual void Clear() { SetData(std::nullopt); }

  // Each conversion that computes in floating point runs under the settings that it is written for, not the
  // caller's.
  std::wstring AsString() const;
  WideString AsWideString() const;
  int AsInteger() const;
  std::int64_t AsLargeInt() const;
  double AsFloat() const;
  Currency AsCurrency() const;
  TDateTime AsDateTime() const;
  bool AsBoolean() const;
  virtual std::string AsBytes() const;
  Variant Value() const;

  // A text that is too long is cut at a whole character. An empty text is null for numbers, dates and truth
  // values.
  void SetAsString(std::wstring_view value);
  void SetAsInteger(int value) { SetAsLargeInt(value); }
  void SetAsLargeInt(std::int64_t value);
  void SetAsFloat(double value);
  void SetAsCurrency(Currency value);
  void SetAsDateTime(TDateTime value);
  void SetAsBoolean(bool value);
  virtual void SetAsBytes(std::string_view value);
  void SetValue(const Variant& value);

  // The value as an editor or a display has it: AsString, unless OnGetText and OnSetText say otherwise.
  std::wstring Text() { return GetText(false); }
  std::wstring DisplayText() { return GetText(true); }
  void SetText(const std::wstring& text);

  // For the dataset, before it stores a value: runs OnValidate, during which the field reads as that value.
  void Validate(const TFieldData& data);
  bool Validating() const { return pending_ != nullptr; }

  std::wstring DisplayLabel;
  bool ReadOnly = false;
  // For the host's own checks; posting does not enforce it.
  bool Required;
  // Whether a large field has been written since editing began.
  bool Modified = false;

  TFieldNotifyEvent OnValidate;
  TFieldNotifyEvent OnChange;
  TFieldGetTextEvent OnGetText;
  TFieldSetTextEvent OnSetText;

 protected:
  explicit TField(const TFieldSetup& setup);

  // The conversions above. A type names in exact_conversions_ those of its own that compute nothing in
  // floating point, and so need no guard of the settings.
  enum TConversion : std::uint32_t {
    kAsString = 1 << 0,
    kAsWideString = 1 << 1,
    kAsLargeInt = 1 << 2,
    kAsFloat = 1 << 3,
    kAsCurrency = 1 << 4,
    kAsDateTime = 1 << 5,
    kAsBoolean = 1 << 6,
    kSetAsString = 1 << 7,
    kSetAsLargeInt = 1 << 8,
    kSetAsFloat = 1 << 9,
    kSetAsCurrency = 1 << 10,
    kSetAsDateTime = 1 << 11,
    kSetAsBoolean = 1 << 12,
  };
  std::uint32_t exact_conversions_ = 0;

  // What the conversions above do for a type.
  virtual std::wstring AsStringImpl() const = 0;
  virtual WideString AsWideStringImpl() const { return AsStringImpl(); }
  virtual std::int64_t AsLargeIntImpl() const;
  virtual double AsFloatImpl() const;
  virtual Currency AsCurrencyImpl() const;
  virtual TDateTime AsDateTimeImpl() const;
  virtual bool AsBooleanImpl() const;
  virtual void SetAsStringImpl(std::wstring_view value);
  virtual void SetAsLargeIntImpl(std::int64_t value);
  virtual void SetAsFloatImpl(double value);
  virtual void SetAsCurrencyImpl(Currency value);
  virtual void SetAsDateTimeImpl(TDateTime value);
  virtual void SetAsBooleanImpl(bool value);

  // Neither sees null.
  virtual Variant ToVariant() const = 0;
  virtual void FromVariant(const Variant& value) = 0;

  TFieldData GetData() const;
  void SetData(const TFieldData& data);

  [[noreturn]] void ThrowAccessError(std::wstring_view type_name) const;
  [[noreturn]] void ThrowInvalidValue(std::wstring_view text, std::wstring_view kind) const;

  // The result of reading `text` as a `kind`, or the error that names both and the field.
  template <class T>
  T Converted(std::optional<T> result, std::wstring_view text, std::wstring_view kind) const {
    if (!result) ThrowInvalidValue(text, kind);
    return *result;
  }
  std::int64_t Rounded(long double value) const;
  Currency ToCurrency(long double value) const;

 private:
  friend class TFields;

  std::wstring GetText(bool display_text);
  template <class Conversion>
  auto Guarded(TConversion conversion, Conversion convert) const;

  TDataSet& dataset_;
  std::wstring field_name_;
  int index_;
  TFieldType data_type_;
  int size_;
  TFieldKind field_kind_ = fkData;
  TField* parent_;
  std::vector<TField*> children_;
  const TFieldData* pending_ = nullptr;
};

}  // namespace keelhall
