#include "frame/f_PropertyText.h"

#include <cstdint>
#include <optional>

#include "frame/f_DateParsers.h"
#include "rtl/Currency.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/Format.h"
#include "rtl/Numbers.h"
#include "rtl/StringList.h"
#include "rtl/Text.h"
#include "rtl/Variant.h"

namespace keelhall {
namespace {

// The float types that are told apart by their names.
struct TFloatType {
  std::string_view name;
  TPropDataKind kind;
  std::wstring_view label;
  std::wstring_view date_format = {};

  bool IsDate() const { return !date_format.empty(); }
};

constexpr TFloatType kPlainFloat{"", pdkFloat, L"金额"};
constexpr TFloatType kNamedFloats[] = {
    {"Currency", pdkCurrency, L"金额"},
    {"TDate", pdkDate, L"日期", L"yyyy-MM-dd"},
    {"TTime", pdkTime, L"时间", L"hh:mm:ss"},
    {"TDateTime", pdkDateTime, L"日期/时间", L"yyyy-MM-dd hh:mm:ss"},
};

const TFloatType& FloatTypeOf(const TTypeInfo& type) {
  for (const TFloatType& named : kNamedFloats) {
    if (SameText(named.name, type.name)) return named;
  }
  return kPlainFloat;
}

bool IsCharacter(const TTypeInfo& type) { return type.kind == tkChar || type.kind == tkWChar; }
bool IsBoolean(const TTypeInfo& type) { return SameText(type.name, "Boolean"); }
bool IsTriState(const TTypeInfo& type) { return SameText(type.name, "TriState"); }

[[noreturn]] void ThrowRangeError() { throw ERangeError(L"Range check error"); }

[[noreturn]] void ThrowInvalidType(const TTypeInfo& type) {
  throw EPropertyConvertError(WideFormat(L"Invalid property type: %s", type.name));
}

int64_t InRange(const TTypeInfo& type, int64_t value) {
  if (value < type.min || value > type.max) ThrowRangeError();
  return value;
}

int64_t MemberNamed(const TTypeInfo& type, std::wstring_view name) {
  if (const auto value = type.MemberValue(name)) return *value;
  throw EPropertyConvertError(WideFormat(L"Invalid property element: %s", name));
}

std::wstring SetToText(const TTypeInfo& type, int64_t bits) {
  std::wstring text;
  for (int64_t member = type.min; member <= type.max; ++member) {
    if (bits >> member & 1) text += (text.empty() ? L"" : L",") + type.MemberName(member);
  }
  return text;
}

int64_t TextToSet(const TTypeInfo& type, std::wstring_view text) {
  TStringList names;
  names.SetCommaText(text);
  int64_t bits = 0;
  for (const std::wstring& name : names) bits |= int64_t{1} << MemberNamed(type, name);
  return bits;
}

// A value in the form in which it can pass to a property of another type.
Variant ToVariant(const TTypeInfo& type, const TPropValue& value) {
  switch (type.kind) {
    case tkInteger:
    case tkInt64:
      return std::any_cast<int64_t>(value);
    case tkChar:
    case tkWChar:
      return std::wstring(1, static_cast<wchar_t>(std::any_cast<int64_t>(value)));
    case tkEnumeration:
      return type.MemberName(std::any_cast<int64_t>(value));
    case tkSet:
      return SetToText(type, std::any_cast<int64_t>(value));
    case tkFloat:
      return std::any_cast<long double>(value);
    case tkString:
    case tkLString:
    case tkWString:
      return std::any_cast<std::wstring>(value);
    case tkClass:
      return reinterpret_cast<uintptr_t>(std::any_cast<TPersistent*>(value));
    case tkMethod:
      return FromGbk(type.name);
    case tkVariant:
      return std::any_cast<Variant>(value);
    default:
      ThrowInvalidType(type);
  }
}

TPropValue FromVariant(const TTypeInfo& type, const Variant& value) {
  switch (type.kind) {
    case tkInteger:
    case tkInt64:
      return InRange(type, value.ToInt64());
    case tkChar:
    case tkWChar: {
      const std::wstring text = value.ToText();
      if (text.empty()) throw EConvertError(L"An empty text is not a character");
      return InRange(type, text.front());
    }
    case tkEnumeration:
      if (value.Type() == TVarType::Text) return MemberNamed(type, value.ToText());
      return InRange(type, value.Type() == TVarType::Boolean ? value.ToBoolean() : value.ToInt64());
    case tkSet:
      return TextToSet(type, value.ToText());
    case tkFloat:
      return static_cast<long double>(FloatTypeOf(type).IsDate() ? value.ToDateTime() : value.ToFloat());
    case tkString:
    case tkLString:
    case tkWString:
      return value.ToText();
    case tkVariant:
      return value;
    default:
      ThrowInvalidType(type);
  }
}

// A property's text is decimal: "$FF" and "0x1" are no numbers to the people who type it.
std::optional<int64_t> TryDecimalInt64(std::wstring_view text) {
  const std::wstring trimmed = Trim(text);
  if (trimmed.find_first_of(L"$xX") != std::wstring::npos) return std::nullopt;
  return TryStrToInt64(trimmed);
}

int64_t ReadOrdinal(const TTypeInfo& type, std::wstring_view text) {
  // Whole numbers first: a double would lose the last digits of a 64-bit one.
  const std::optional<int64_t> whole = TryDecimalInt64(text);
  return InRange(type, whole ? *whole : Round(StrToFloat(text)));
}

int64_t ReadEnumeration(const TTypeInfo& type, std::wstring_view text) {
  if (IsBoolean(type)) {
    if (SameText(text, L"TRUE")) return 1;
    if (SameText(text, L"FALSE")) return 0;
    return ReadOrdinal(type, text);
  }
  if (IsTriState(type)) {
    if (SameText(text, L"ALL")) return -1;
    if (SameText(text, L"NO")) return 0;
    if (SameText(text, L"YES")) return 1;
    return ReadOrdinal(type, text);
  }
  if (const auto member = type.MemberValue(text)) return *member;
  if (!TryDecimalInt64(text) && !TryStrToFloat(text)) ThrowRangeError();
  return ReadOrdinal(type, text);
}

long double ReadAmount(std::wstring_view text) {
  const std::wstring amount = Trim(WideReplace(WideReplace(text, L",", L""), L"￥", L""));
  return amount.empty() ? 0 : StrToCurr(amount).ToFloat();
}

// Nothing for the kinds that cannot be set from text.
std::optional<TPropValue> ReadValue(const TTypeInfo& type, std::wstring_view text) {
  switch (type.kind) {
    case tkInteger:
    case tkInt64:
    case tkChar:
    case tkWChar:
      return ReadOrdinal(type, text);
    case tkString:
    case tkLString:
    case tkWString:
      return std::wstring(text);
    case tkEnumeration:
      return ReadEnumeration(type, text);
    case tkFloat:
      return FloatTypeOf(type).IsDate() ? static_cast<long double>(StrToDateTimeEx(text)) : ReadAmount(text);
    default:
      return std::nullopt;
  }
}

std::wstring_view LabelOf(const TTypeInfo& type) {
  switch (type.kind) {
    case tkInteger:
    case tkInt64:
      return L"整型";
    case tkEnumeration:
      return IsBoolean(type) ? L"布尔" : IsTriState(type) ? L"三态" : L"枚举";
    case tkFloat:
      return FloatTypeOf(type).label;
    default:
      return L"文本";
  }
}

std::wstring FloatToText(const TFloatType& type, long double value) {
  if (type.IsDate()) return FormatDateTime(type.date_format, static_cast<TDateTime>(value));
  return type.kind == pdkCurrency ? FormatCurr(L"#0.00", Currency::FromFloat(value))
                                  : FormatFloat(L"#0.00", value);
}

}  // namespace

TPropDataKind DataKindOf(const TTypeInfo& type) {
  switch (type.kind) {
    case tkInteger:
      return pdkInteger;
    case tkChar:
    case tkWChar:
    case tkString:
    case tkLString:
    case tkWString:
      return pdkText;
    case tkFloat:
      return FloatTypeOf(type).kind;
    case tkEnumeration:
      return pdkEnumeration;
    case tkSet:
      return pdkSet;
    case tkClass:
      return pdkClass;
    case tkMethod:
      return pdkMethod;
    case tkArray:
      return pdkArray;
    case tkVariant:
      return pdkVariant;
    case tkRecord:
      return pdkRecord;
    case tkInterface:
      return pdkInterface;
    case tkInt64:
      return pdkInt64;
    case tkDynArray:
      return pdkDynArray;
    default:
      return pdkUnknown;
  }
}

bool HasTextForm(const TTypeInfo& type) {
  const TTypeKind kind = type.kind;
  return kind != tkInterface && kind != tkRecord && kind != tkArray && kind != tkDynArray &&
         kind != tkUnknown;
}

std::wstring PropToText(TPersistent& object, const TPropInfo& prop) {
  const TTypeInfo& type = prop.type;
  if (IsCharacter(type)) return {};
  const TPropValue value = prop.Get(object);
  if (type.kind == tkFloat) return FloatToText(FloatTypeOf(type), std::any_cast<long double>(value));
  if (type.kind == tkEnumeration && IsBoolean(type)) return std::any_cast<int64_t>(value) ? L"1" : L"0";
  return ToVariant(type, value).ToText();
}

void TextToProp(TPersistent& object, const TPropInfo& prop, std::wstring_view text) {
  const auto message = [&](std::wstring_view format) {
    return WideFormat(format, object.ClassName() + L'.' + std::wstring(prop.name), text, LabelOf(prop.type));
  };
  constexpr std::wstring_view kWrongForm = L"给[%s]属性赋值异常，[%s]不是正确的%s数据格式。";
  try {
    if (const auto value = ReadValue(prop.type, text)) prop.Set(object, *value);
  } catch (const ERangeError&) {
    throw ERangeError(message(L"给[%s]属性赋值异常，[%s]数据过大或者过小。"));
  } catch (const EPropertyConvertError&) {
    throw EPropertyConvertError(message(kWrongForm));
  } catch (const EConvertError&) {
    throw EConvertError(message(kWrongForm));
  } catch (const std::exception&) {
    throw Exception(message(kWrongForm));
  }
}

void CopyProp(TPersistent& source, const TPropInfo& source_prop, TPersistent& object, const TPropInfo& prop) {
  const TTypeKind kind = prop.type.kind;
  const TPropValue value = source_prop.Get(source);
  // A variant has no room for a dynamic array, nor for every digit of a large amount.
  const bool direct = kind == source_prop.type.kind && (kind == tkFloat || kind == tkDynArray);
  prop.Set(object, direct ? value : FromVariant(prop.type, ToVariant(source_prop.type, value)));
}

void ClearProp(TPersistent& object, const TPropInfo& prop) {
  const TTypeInfo& type = prop.type;
  const auto set = [&](const Variant& value) { prop.Set(object, FromVariant(type, value)); };
  switch (DataKindOf(type)) {
    case pdkInteger:
    case pdkInt64:
    case pdkFloat:
    case pdkCurrency:
      return set(0);
    case pdkText:
    case pdkSet:
      return set(L"");
    case pdkDate:
    case pdkTime:
    case pdkDateTime:
      return set(Variant::FromDateTime(kMinDateTime));
    case pdkEnumeration:
      if (IsBoolean(type)) set(false);
      if (IsTriState(type)) set(L"ALL");
      return;
    default:
      return;
  }
}

}  // namespace keelhall
