#include "rtl/Variant.h"

#include <array>
#include <optional>
#include <utility>

#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/Format.h"
#include "rtl/Numbers.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

std::wstring_view NameOf(TVarType type) {
  static constexpr std::array kNames = {L"Empty",    L"Null", L"Boolean", L"Integer",    L"Double",
                                        L"Currency", L"Date", L"String",  L"Array Byte", L"Array Variant"};
  return kNames[static_cast<size_t>(type)];
}

[[noreturn]] void ThrowCast(TVarType from, TVarType to) {
  throw EVariantError(
      WideFormat(L"Could not convert variant of type (%s) into type (%s)", NameOf(from), NameOf(to)));
}

[[noreturn]] void ThrowOverflow(TVarType from, TVarType to) {
  throw EVariantError(
      WideFormat(L"Overflow while converting variant of type (%s) into type (%s)", NameOf(from), NameOf(to)));
}

std::optional<long double> TextToNumber(std::wstring_view text) {
  if (const std::optional<int64_t> integer = TryStrToInt64(text)) return *integer;
  if (const std::optional<double> number = TryStrToFloat(text)) return *number;
  if (SameText(text, L"True")) return -1;
  if (SameText(text, L"False")) return 0;
  return std::nullopt;
}

}  // namespace

Variant Variant::Null() {
  Variant result;
  result.value_.emplace<TNull>();
  return result;
}

Variant Variant::FromDateTime(TDateTime value) {
  Variant result;
  result.value_.emplace<TDate>(TDate{value});
  return result;
}

Variant Variant::FromBytes(TBytes bytes) {
  Variant result;
  result.value_.emplace<TBytes>(std::move(bytes));
  return result;
}

Variant Variant::FromArray(TArray items) {
  Variant result;
  result.value_.emplace<TArray>(std::move(items));
  return result;
}

long double Variant::ToNumber(TVarType target) const {
  switch (Type()) {
    case TVarType::Empty:
      return 0;
    case TVarType::Boolean:
      return std::get<bool>(value_) ? -1 : 0;
    case TVarType::Integer:
      return std::get<int64_t>(value_);
    case TVarType::Float:
      return std::get<double>(value_);
    case TVarType::Currency:
      return std::get<Currency>(value_).ToFloat();
    case TVarType::Date:
      return std::get<TDate>(value_).value;
    case TVarType::Text:
      if (const std::optional<long double> number = TextToNumber(std::get<std::wstring>(value_)))
        return *number;
      break;
    default:
      break;
  }
  ThrowCast(Type(), target);
}

bool Variant::ToBoolean() const { return ToNumber(TVarType::Boolean) != 0; }

int Variant::ToInteger() const {
  const int64_t value = ToInt64();
  if (!std::in_range<int>(value)) ThrowOverflow(Type(), TVarType::Integer);
  return static_cast<int>(value);
}

int64_t Variant::ToInt64() const {
  try {
    return Round(ToNumber(TVarType::Integer));
  } catch (const ERangeError&) {
    ThrowOverflow(Type(), TVarType::Integer);
  }
}

double Variant::ToFloat() const {
  // Through its digits: rounding to 80 bits first could miss the nearest double.
  if (const auto* amount = std::get_if<Currency>(&value_)) return StrToFloat(CurrToStr(*amount));
  return static_cast<double>(ToNumber(TVarType::Float));
}

Currency Variant::ToCurrency() const {
  if (const auto* amount = std::get_if<Currency>(&value_)) return *amount;
  if (const auto* text = std::get_if<std::wstring>(&value_)) {
    if (const std::optional<Currency> amount = TryStrToCurr(*text)) return *amount;
  }
  try {
    return Currency::FromFloat(ToNumber(TVarType::Currency));
  } catch (const ERangeError&) {
    ThrowOverflow(Type(), TVarType::Currency);
  }
}

TDateTime Variant::ToDateTime() const {
  if (const auto* text = std::get_if<std::wstring>(&value_)) {
    if (const std::optional<TDateTime> local = TryStrToDateTime(*text)) return *local;
    if (const std::optional<TDateTime> iso = TryStrToDateTime(*text, TFormatSettings())) return *iso;
  }
  return static_cast<TDateTime>(ToNumber(TVarType::Date));
}

std::wstring Variant::ToText() const {
  switch (Type()) {
    case TVarType::Empty:
    case TVarType::Null:
      return {};
    case TVarType::Boolean:
      return std::get<bool>(value_) ? L"True" : L"False";
    case TVarType::Integer:
      return std::to_wstring(std::get<int64_t>(value_));
    case TVarType::Float:
      return FloatToStr(std::get<double>(value_));
    case TVarType::Currency:
      return CurrToStr(std::get<Currency>(value_));
    case TVarType::Date:
      return DateTimeToStr(std::get<TDate>(value_).value);
    case TVarType::Text:
      return std::get<std::wstring>(value_);
    case TVarType::Bytes:
      return FromGbk(std::string(Bytes().begin(), Bytes().end()));
    case TVarType::Array:
      break;
  }
  ThrowCast(Type(), TVarType::Text);
}

const Variant::TBytes& Variant::Bytes() const {
  if (Type() != TVarType::Bytes) ThrowCast(Type(), TVarType::Bytes);
  return std::get<TBytes>(value_);
}

const Variant::TArray& Variant::Items() const {
  if (!IsArray()) ThrowCast(Type(), TVarType::Array);
  return std::get<TArray>(value_);
}

bool Variant::operator==(const Variant& other) const {
  if (Type() == other.Type()) return value_ == other.value_;
  if (!HasValue() || !other.HasValue()) return false;

  const auto either = [&](TVarType type) { return Type() == type || other.Type() == type; };
  try {
    if (either(TVarType::Boolean)) return ToBoolean() == other.ToBoolean();
    if (either(TVarType::Date)) return ToDateTime() == other.ToDateTime();
    if (either(TVarType::Currency)) return ToCurrency() == other.ToCurrency();
    return ToNumber(TVarType::Float) == other.ToNumber(TVarType::Float);
  } catch (const EVariantError&) {
    return false;  // Values that no type holds both of are unequal: an answer, not a failure.
  }
}

}  // namespace keelhall
