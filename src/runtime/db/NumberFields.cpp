// Fields of integers, floats, exact decimals and truth values.
#include <algorithm>
#include <array>
#include <utility>

#include "db/FieldClasses.h"
#include "rtl/Numbers.h"
#include "rtl/Text.h"

namespace keelhall::detail {
namespace {

template <class T>
class TIntegerField : public TScalarField<T> {
 public:
  explicit TIntegerField(const TFieldSetup& setup) : TScalarField<T>(setup) {
    this->exact_conversions_ =
        TField::kAsString | TField::kAsLargeInt | TField::kSetAsString | TField::kSetAsLargeInt;
  }

  std::wstring AsStringImpl() const override {
    return this->IsNull() ? L"" : std::to_wstring(AsLargeIntImpl());
  }
  std::int64_t AsLargeIntImpl() const override { return this->Load(); }
  double AsFloatImpl() const override { return static_cast<double>(this->Load()); }

  void SetAsStringImpl(std::wstring_view value) override {
    value.empty() ? this->Clear()
                  : SetAsLargeIntImpl(this->Converted(TryStrToInt64(value), value, L"integer"));
  }
  void SetAsLargeIntImpl(std::int64_t value) override {
    if (!std::in_range<T>(value))
      this->ThrowInvalidValue(std::to_wstring(value), std::to_wstring(8 * sizeof(T)) + L"-bit integer");
    this->Store(static_cast<T>(value));
  }
  void SetAsFloatImpl(double value) override { SetAsLargeIntImpl(this->Rounded(value)); }

 protected:
  Variant ToVariant() const override { return AsLargeIntImpl(); }
  void FromVariant(const Variant& value) override { SetAsLargeIntImpl(value.ToInt64()); }
};

class TFloatField : public TScalarField<double> {
 public:
  explicit TFloatField(const TFieldSetup& setup) : TScalarField(setup) {
    exact_conversions_ = kAsFloat | kSetAsFloat;
  }

  std::wstring AsStringImpl() const override { return IsNull() ? L"" : FloatToStr(Load()); }
  std::int64_t AsLargeIntImpl() const override { return Rounded(Load()); }
  double AsFloatImpl() const override { return Load(); }

  void SetAsStringImpl(std::wstring_view value) override {
    value.empty() ? Clear() : Store(Converted(TryStrToFloat(value), value, L"floating point"));
  }
  void SetAsLargeIntImpl(std::int64_t value) override { Store(static_cast<double>(value)); }
  void SetAsFloatImpl(double value) override { Store(value); }

 protected:
  Variant ToVariant() const override { return Load(); }
  void FromVariant(const Variant& value) override { Store(value.ToFloat()); }
};

// Packed decimal: two digits a byte, the most significant first.
struct TBcd {
  std::uint8_t precision;
  std::uint8_t sign_and_places;
  std::array<std::uint8_t, 32> digits;
};

constexpr std::uint8_t kBcdNegative = 0x80;
constexpr int kBcdBytesUsed = 10;  // enough for any Currency
constexpr int kCurrencyPlaces = 4;

// An amount with Size() decimals, four at the most.
class TBcdField : public TScalarField<TBcd> {
 public:
  using TScalarField::TScalarField;

  std::wstring AsStringImpl() const override { return IsNull() ? L"" : CurrToStr(AsCurrencyImpl()); }
  std::int64_t AsLargeIntImpl() const override { return Rounded(AsCurrencyImpl().ToFloat()); }
  double AsFloatImpl() const override { return static_cast<double>(AsCurrencyImpl().ToFloat()); }
  Currency AsCurrencyImpl() const override {
    const TBcd bcd = Load();
    std::uint64_t units = 0;
    for (int i = 0; i < kBcdBytesUsed; ++i)
      units = units * 100 + (bcd.digits[i] >> 4) * 10 + (bcd.digits[i] & 0xF);
    return Currency::FromUnits(
        static_cast<std::int64_t>(bcd.sign_and_places & kBcdNegative ? -units : units));
  }

  void SetAsStringImpl(std::wstring_view value) override {
    value.empty() ? Clear() : SetAsCurrencyImpl(Converted(TryStrToCurr(value), value, L"currency"));
  }
  void SetAsLargeIntImpl(std::int64_t value) override { SetAsCurrencyImpl(ToCurrency(value)); }
  void SetAsFloatImpl(double value) override { SetAsCurrencyImpl(ToCurrency(value)); }
  void SetAsCurrencyImpl(Currency value) override {
    const bool negative = value.Units() < 0;
    const auto bits = static_cast<std::uint64_t>(value.Units());
    constexpr std::uint64_t kSteps[] = {10000, 1000, 100, 10, 1};
    const std::uint64_t step = kSteps[std::min(Size(), kCurrencyPlaces)];
    std::uint64_t units = ((negative ? -bits : bits) + step / 2) / step * step;
    if (!std::in_range<std::int64_t>(units)) ThrowInvalidValue(CurrToStr(value), L"currency");

    TBcd bcd{2 * kBcdBytesUsed, kCurrencyPlaces, {}};
    if (negative) bcd.sign_and_places |= kBcdNegative;
    for (int i = kBcdBytesUsed - 1; i >= 0; --i, units /= 100)
      bcd.digits[i] = static_cast<std::uint8_t>((units / 10 % 10) << 4 | units % 10);
    Store(bcd);
  }

 protected:
  Variant ToVariant() const override { return AsCurrencyImpl(); }
  void FromVariant(const Variant& value) override { SetAsCurrencyImpl(value.ToCurrency()); }
};

class TBooleanField : public TScalarField<std::uint16_t> {
 public:
  explicit TBooleanField(const TFieldSetup& setup) : TScalarField(setup) {
    exact_conversions_ = kAsString | kAsBoolean | kSetAsString | kSetAsBoolean;
  }

  std::wstring AsStringImpl() const override {
    return std::wstring(IsNull() ? L"" : kNames[AsBooleanImpl()]);
  }
  bool AsBooleanImpl() const override { return Load() != 0; }

  // Any start of a name will do.
  void SetAsStringImpl(std::wstring_view value) override {
    if (value.empty()) return Clear();
    for (const bool truth : {false, true})
      if (SameText(kNames[truth].substr(0, value.size()), value)) return SetAsBooleanImpl(truth);
    ThrowInvalidValue(value, L"boolean");
  }
  void SetAsBooleanImpl(bool value) override { Store(value); }

 protected:
  Variant ToVariant() const override { return AsBooleanImpl(); }
  void FromVariant(const Variant& value) override { SetAsBooleanImpl(value.ToBoolean()); }

 private:
  static constexpr std::wstring_view kNames[] = {L"False", L"True"};
};

}  // namespace

std::unique_ptr<TField> MakeNumberField(const TFieldSetup& setup) {
  switch (setup.definition.DataType()) {
    case ftSmallint:
      return std::make_unique<TIntegerField<std::int16_t>>(setup);
    case ftWord:
      return std::make_unique<TIntegerField<std::uint16_t>>(setup);
    case ftInteger:
    case ftAutoInc:
      return std::make_unique<TIntegerField<std::int32_t>>(setup);
    case ftLargeint:
      return std::make_unique<TIntegerField<std::int64_t>>(setup);
    case ftFloat:
    case ftCurrency:
      return std::make_unique<TFloatField>(setup);
    case ftBCD:
      return std::make_unique<TBcdField>(setup);
    case ftBoolean:
      return std::make_unique<TBooleanField>(setup);
    default:
      return nullptr;
  }
}

}  // namespace keelhall::detail
