// A value whose type is known only at run time.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "rtl/Currency.h"
#include "rtl/Types.h"

namespace keelhall {

enum class TVarType { Empty, Null, Boolean, Integer, Float, Currency, Date, Text, Bytes, Array };

class Variant {
 public:
  using TBytes = std::vector<uint8_t>;
  using TArray = std::vector<Variant>;

  Variant() = default;
  template <std::same_as<bool> T>
  Variant(T value) : value_(value) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) Variant(T value) : value_(static_cast<int64_t>(value)) {}
  template <std::floating_point T>
  Variant(T value) : value_(static_cast<double>(value)) {}
  Variant(Currency value) : value_(value) {}
  Variant(const wchar_t* text) : value_(std::wstring(text)) {}
  Variant(std::wstring_view text) : value_(std::wstring(text)) {}
  Variant(std::wstring text) : value_(std::move(text)) {}

  static Variant Null();
  static Variant FromDateTime(TDateTime value);
  static Variant FromBytes(TBytes bytes);
  static Variant FromArray(TArray items);

  TVarType Type() const { return static_cast<TVarType>(value_.index()); }
  bool IsEmpty() const { return Type() == TVarType::Empty; }
  bool IsNull() const { return Type() == TVarType::Null; }
  bool HasValue() const { return !IsEmpty() && !IsNull(); }
  // An array of variants, not of bytes.
  bool IsArray() const { return Type() == TVarType::Array; }

  // Conversions raise EVariantError where the value has no such form or doesn't fit. Empty gives zero; Null
  // converts only to the empty text. True is -1 and "True"; floats round to integers half to even; texts
  // follow the current format settings; a byte array converts to text as GBK.
  bool ToBoolean() const;
  int ToInteger() const;
  int64_t ToInt64() const;
  double ToFloat() const;
  Currency ToCurrency() const;
  TDateTime ToDateTime() const;
  std::wstring ToText() const;

  // Raise EVariantError for a variant of another type.
  const TBytes& Bytes() const;
  const TArray& Items() const;

  // Compares values across types: 1 equals 1.0 and "1". Null equals only Null, Empty only Empty, and values
  // that have no common form differ.
  bool operator==(const Variant& other) const;

 private:
  struct TNull {
    bool operator==(const TNull&) const = default;
  };
  struct TDate {
    TDateTime value;
    bool operator==(const TDate&) const = default;
  };

  // Exact for every 64-bit integer. `target` is the type that an error names.
  long double ToNumber(TVarType target) const;

  // In the order of TVarType.
  std::variant<std::monostate, TNull, bool, int64_t, double, Currency, TDate, std::wstring, TBytes, TArray>
      value_;
};

}  // namespace keelhall
