#include "rtl/Numbers.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "rtl/Decimal.h"
#include "rtl/Exceptions.h"
#include "rtl/Format.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

unsigned DigitValue(wchar_t c) {
  if (IsAsciiDigit(c)) return c - L'0';
  return IsAsciiLetter(c) ? AsciiUpper(c) - L'A' + 10 : std::numeric_limits<unsigned>::max();
}

template <class T>
std::optional<T> ParseInteger(std::wstring_view text) {
  using TBits = std::make_unsigned_t<T>;
  const auto take = [&](std::wstring_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found) text.remove_prefix(prefix.size());
    return found;
  };

  while (take(L" ")) continue;
  const bool negative = take(L"-");
  if (!negative) take(L"+");
  const unsigned base = take(L"$") || take(L"0x") || take(L"0X") ? 16 : 10;
  if (text.empty()) return std::nullopt;

  const TBits limit =
      base == 16 ? std::numeric_limits<TBits>::max() : TBits{std::numeric_limits<T>::max()} + negative;
  TBits bits = 0;
  for (wchar_t c : text) {
    const unsigned digit = DigitValue(c);
    if (digit >= base || bits > (limit - digit) / base) return std::nullopt;
    bits = bits * base + digit;
  }
  return static_cast<T>(negative ? 0 - bits : bits);
}

}  // namespace

std::optional<int> TryStrToInt(std::wstring_view text) { return ParseInteger<int>(text); }
std::optional<int> TryStrToInt(std::string_view text) { return ParseInteger<int>(FromGbk(text)); }
std::optional<int64_t> TryStrToInt64(std::wstring_view text) { return ParseInteger<int64_t>(text); }

int StrToInt(std::wstring_view text) {
  if (const std::optional<int> value = TryStrToInt(text)) return *value;
  throw EConvertError(WideFormat(L"'%s' is not a valid integer value", text));
}

int StrToInt(std::string_view text) { return StrToInt(FromGbk(text)); }
int StrToIntDef(std::wstring_view text, int fallback) { return TryStrToInt(text).value_or(fallback); }
int StrToIntDef(std::string_view text, int fallback) { return TryStrToInt(text).value_or(fallback); }

std::wstring IntToHex(uint64_t value, int digits) {
  std::wstring text;
  do {
    text.insert(text.begin(), L"0123456789ABCDEF"[value % 16]);
    value /= 16;
  } while (value != 0 || std::ssize(text) < digits);
  return text;
}

std::optional<double> TryStrToFloat(std::wstring_view text, const TFormatSettings& settings) {
  const std::optional<TDecimal> number = TDecimal::Parse(text, settings.DecimalSeparator);
  return number ? number->ToDouble() : std::nullopt;
}

double StrToFloat(std::wstring_view text, const TFormatSettings& settings) {
  if (const std::optional<double> value = TryStrToFloat(text, settings)) return *value;
  throw EConvertError(WideFormat(L"'%s' is not a valid floating point value", text));
}

std::optional<long double> TryStrToExtended(std::wstring_view text) {
  const std::optional<TDecimal> number = TDecimal::Parse(text, FormatSettings().DecimalSeparator);
  return number ? number->ToExtended() : std::nullopt;
}

std::wstring FloatToStr(long double value, const TFormatSettings& settings) {
  return TNumber(value).General(TNumber::kGeneralDigits, settings);
}

std::wstring FormatFloat(std::wstring_view pattern, long double value, const TFormatSettings& settings) {
  return TNumber(value).ByPattern(pattern, settings);
}

int64_t Round(long double value) {
  // remainder() sends halves to the even side whatever rounding mode the host has left in the processor.
  const long double rounded = value - std::remainder(value, 1.0L);
  if (!(rounded >= -0x1p63L && rounded < 0x1p63L)) throw ERangeError(L"Range check error");
  return static_cast<int64_t>(rounded);
}

}  // namespace keelhall
