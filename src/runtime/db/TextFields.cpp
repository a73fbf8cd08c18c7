// Fields of 8-bit and of wide text, which hold other values as their text.
#include <algorithm>
#include <utility>

#include "db/FieldClasses.h"
#include "rtl/DateTime.h"
#include "rtl/Numbers.h"
#include "rtl/Text.h"
#include "rtl/Win32.h"

namespace keelhall::detail {
namespace {

class TTextField : public TField {
 public:
  explicit TTextField(const TFieldSetup& setup) : TField(setup) {
    exact_conversions_ =
        kAsString | kAsWideString | kAsLargeInt | kAsBoolean | kSetAsString | kSetAsLargeInt | kSetAsBoolean;
  }

  std::int64_t AsLargeIntImpl() const override {
    const std::wstring text = AsStringImpl();
    return Converted(TryStrToInt64(text), text, L"integer");
  }
  double AsFloatImpl() const override {
    const std::wstring text = AsStringImpl();
    return Converted(TryStrToFloat(text), text, L"floating point");
  }
  Currency AsCurrencyImpl() const override {
    const std::wstring text = AsStringImpl();
    return Converted(TryStrToCurr(text), text, L"currency");
  }
  TDateTime AsDateTimeImpl() const override {
    const std::wstring text = AsStringImpl();
    return Converted(TryStrToDateTime(text), text, L"date and time");
  }
  bool AsBooleanImpl() const override { return AsStringImpl().find_first_of(L"TtYy") == 0; }

  void SetAsLargeIntImpl(std::int64_t value) override { SetNumber(std::to_wstring(value)); }
  void SetAsFloatImpl(double value) override { SetNumber(FloatToStr(value)); }
  void SetAsCurrencyImpl(Currency value) override { SetNumber(CurrToStr(value)); }
  void SetAsDateTimeImpl(TDateTime value) override { SetAsStringImpl(DateTimeToStr(value)); }
  void SetAsBooleanImpl(bool value) override { SetAsStringImpl(value ? L"T" : L"F"); }

 protected:
  Variant ToVariant() const override { return AsStringImpl(); }
  void FromVariant(const Variant& value) override {
    const TVarType type = value.Type();
    const bool number = type == TVarType::Integer || type == TVarType::Float || type == TVarType::Currency;
    number ? SetNumber(value.ToText()) : SetAsStringImpl(value.ToText());
  }

 private:
  // On purpose: a number may lose decimals; cut anywhere else it would be another number, so that raises.
  void SetNumber(const std::wstring& number) {
    const bool has_exponent = number.find(L'E') != number.npos;
    const size_t needed =
        std::min(number.size(), has_exponent ? number.npos : number.find_first_not_of(L"-0123456789"));
    if (std::cmp_greater(needed, Size())) ThrowInvalidValue(number, std::to_wstring(Size()) + L"-character");
    SetAsStringImpl(number);
  }
};

class TStringField : public TTextField {
 public:
  using TTextField::TTextField;

  std::int64_t DataSize() const override { return std::int64_t{Size()} + 1; }
  std::wstring AsStringImpl() const override { return FromGbk(Bytes()); }
  WideString AsWideStringImpl() const override {
    const std::string_view bytes = Bytes();
    wchar_t buffer[kShortText];
    return bytes.size() <= kShortText ? WideString(FromGbk(bytes, buffer)) : WideString(FromGbk(bytes));
  }
  std::string AsBytes() const override { return std::string(Bytes()); }

  void SetAsStringImpl(std::wstring_view value) override {
    char buffer[2 * kShortText];
    value.size() <= kShortText ? SetAsBytes(ToGbk(value, buffer)) : SetAsBytes(ToGbk(value));
  }
  void SetAsBytes(std::string_view value) override { SetData(GbkPrefix(value, Size())); }

 private:
  // Texts up to this length convert on the stack; an allocation would cost more than the conversion.
  static constexpr size_t kShortText = 256;

  std::string_view Bytes() const {
    const std::string_view bytes = GetData().value_or("");
    return bytes.substr(0, bytes.find('\0'));
  }
};

class TWideStringField : public TTextField {
 public:
  using TTextField::TTextField;

  std::int64_t DataSize() const override { return 2 * std::int64_t{Size()} + 2; }
  std::wstring AsStringImpl() const override {
    std::wstring text;
    for (auto bytes = GetData().value_or(""); bytes.size() >= 2 && ValueAt<wchar_t>(bytes) != 0;
         bytes.remove_prefix(2))
      text += ValueAt<wchar_t>(bytes);
    return text;
  }
  void SetAsStringImpl(std::wstring_view value) override {
    if (std::ssize(value) > Size()) value = value.substr(0, Size() - IS_LOW_SURROGATE(value[Size()]));
    SetData(std::string_view(reinterpret_cast<const char*>(value.data()), 2 * value.size()));
  }
};

}  // namespace

std::unique_ptr<TField> MakeTextField(const TFieldSetup& setup) {
  switch (setup.definition.DataType()) {
    case ftString:
    case ftFixedChar:
    case ftGuid:
      return std::make_unique<TStringField>(setup);
    case ftWideString:
      return std::make_unique<TWideStringField>(setup);
    default:
      return nullptr;
  }
}

}  // namespace keelhall::detail
