// Fields without a form of their own: variants, composites of other fields, and the types that hold nothing.
#include <algorithm>

#include "db/FieldClasses.h"
#include "rtl/Format.h"

namespace keelhall::detail {
namespace {

// A variant's bytes are its type, then its value; texts, bytes and arrays have their count in front.
void Encode(const Variant& value, std::string& out) {
  const auto put_run = [&out](const auto& run) {
    out += BytesOf(run.size());
    out.append(reinterpret_cast<const char*>(run.data()), run.size() * sizeof(run[0]));
  };
  out += static_cast<char>(value.Type());
  switch (value.Type()) {
    case TVarType::Empty:
    case TVarType::Null:
      break;
    case TVarType::Boolean:
      out += BytesOf(value.ToBoolean());
      break;
    case TVarType::Integer:
      out += BytesOf(value.ToInt64());
      break;
    case TVarType::Float:
      out += BytesOf(value.ToFloat());
      break;
    case TVarType::Currency:
      out += BytesOf(value.ToCurrency());
      break;
    case TVarType::Date:
      out += BytesOf(value.ToDateTime());
      break;
    case TVarType::Text:
      put_run(value.ToText());
      break;
    case TVarType::Bytes:
      put_run(value.Bytes());
      break;
    case TVarType::Array:
      out += BytesOf(value.Items().size());
      for (const Variant& item : value.Items()) Encode(item, out);
      break;
  }
}

template <class T>
T Take(std::string_view& in) {
  const T value = ValueAt<T>(in);
  in.remove_prefix(sizeof value);
  return value;
}

template <class Run>
Run TakeRun(std::string_view& in) {
  Run run(Take<size_t>(in), 0);
  for (auto& element : run) element = Take<typename Run::value_type>(in);
  return run;
}

Variant Decode(std::string_view& in) {
  switch (static_cast<TVarType>(Take<char>(in))) {
    case TVarType::Empty:
      break;
    case TVarType::Null:
      return Variant::Null();
    case TVarType::Boolean:
      return Take<bool>(in);
    case TVarType::Integer:
      return Take<std::int64_t>(in);
    case TVarType::Float:
      return Take<double>(in);
    case TVarType::Currency:
      return Take<Currency>(in);
    case TVarType::Date:
      return Variant::FromDateTime(Take<TDateTime>(in));
    case TVarType::Text:
      return TakeRun<std::wstring>(in);
    case TVarType::Bytes:
      return Variant::FromBytes(TakeRun<Variant::TBytes>(in));
    case TVarType::Array: {
      Variant::TArray items(Take<size_t>(in));
      for (Variant& item : items) item = Decode(in);
      return Variant::FromArray(std::move(items));
    }
  }
  return {};
}

class TVariantField : public TField {
 public:
  explicit TVariantField(const TFieldSetup& setup) : TField(setup) {}

  std::int64_t DataSize() const override { return 16; }

  std::wstring AsStringImpl() const override { return As(&Variant::ToText); }
  std::int64_t AsLargeIntImpl() const override { return As(&Variant::ToInt64); }
  double AsFloatImpl() const override { return As(&Variant::ToFloat); }
  Currency AsCurrencyImpl() const override { return As(&Variant::ToCurrency); }
  TDateTime AsDateTimeImpl() const override { return As(&Variant::ToDateTime); }
  bool AsBooleanImpl() const override { return As(&Variant::ToBoolean); }

  void SetAsStringImpl(std::wstring_view value) override { FromVariant(value); }
  void SetAsLargeIntImpl(std::int64_t value) override { FromVariant(value); }
  void SetAsFloatImpl(double value) override { FromVariant(value); }
  void SetAsCurrencyImpl(Currency value) override { FromVariant(value); }
  void SetAsDateTimeImpl(TDateTime value) override { FromVariant(Variant::FromDateTime(value)); }
  void SetAsBooleanImpl(bool value) override { FromVariant(value); }

 protected:
  Variant ToVariant() const override {
    std::string_view bytes = *GetData();
    return Decode(bytes);
  }
  void FromVariant(const Variant& value) override {
    std::string bytes;
    Encode(value, bytes);
    SetData(bytes);
  }

 private:
  template <class T>
  T As(T (Variant::*convert)() const) const {
    try {
      return IsNull() ? T{} : (ToVariant().*convert)();
    } catch (const EVariantError& error) {
      throw EDatabaseError(
          WideFormat(L"Cannot convert the value of field '%s': %s", DisplayName(), error.Message()));
    }
  }
};

// Takes every form of value and keeps none.
class TUnsupportedField : public TVariantField {
 public:
  using TVariantField::TVariantField;

  std::int64_t DataSize() const override { return 0; }
  bool IsSupported() const override { return false; }
};

// Its value is the array of its members' values.
class TAdtField : public TField {
 public:
  explicit TAdtField(const TFieldSetup& setup) : TField(setup) {}

  bool IsNull() const override { return std::ranges::all_of(ChildFields(), &TField::IsNull); }
  void Clear() override {
    for (TField* child : ChildFields()) child->Clear();
  }
  std::wstring AsStringImpl() const override {
    if (IsNull()) return L"";
    std::wstring text;
    for (const TField* child : ChildFields()) text += (text.empty() ? L"(" : L", ") + child->AsString();
    return text + L')';
  }

 protected:
  Variant ToVariant() const override {
    Variant::TArray items;
    for (const TField* child : ChildFields()) items.push_back(child->Value());
    return Variant::FromArray(std::move(items));
  }
  void FromVariant(const Variant& value) override {
    const Variant::TArray& items = value.Items();
    if (items.size() != ChildFields().size())
      throw EDatabaseError(WideFormat(L"Field '%s' takes %d values", DisplayName(), ChildFields().size()));
    for (size_t i = 0; i < items.size(); ++i) ChildFields()[i]->SetValue(items[i]);
  }
};

}  // namespace

std::unique_ptr<TField> MakeVariantField(const TFieldSetup& setup) {
  switch (setup.definition.DataType()) {
    case ftVariant:
      return std::make_unique<TVariantField>(setup);
    case ftADT:
      return std::make_unique<TAdtField>(setup);
    default:
      return std::make_unique<TUnsupportedField>(setup);
  }
}

}  // namespace keelhall::detail
