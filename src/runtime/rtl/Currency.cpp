/*
 * Converts amounts from floats and to and from text, leaving the digits to TNumber and TDecimal.
 */
#include "rtl/Currency.h"

#include "rtl/Decimal.h"
#include "rtl/Exceptions.h"
#include "rtl/Format.h"

namespace keelhall {

Currency Currency::FromFloat(long double value) {
  // A value with a NonFiniteText ends at the same ERangeError as one that ToCurrency can't hold.
  if (const TNumber number(value); number.NonFiniteText().empty()) {
    if (const std::optional<Currency> amount = number.RoundedToPlaces(kPlaces).ToCurrency()) return *amount;
  }
  throw ERangeError(L"Range check error");
}

std::optional<Currency> TryStrToCurr(std::wstring_view text, const TFormatSettings& settings) {
  const std::optional<TDecimal> number = TDecimal::Parse(text, settings.DecimalSeparator);
  // Text that doesn't parse and an amount that doesn't fit both give null, so StrToCurr raises
  // EConvertError for either.
  return number ? number->ToCurrency() : std::nullopt;
}

Currency StrToCurr(std::wstring_view text, const TFormatSettings& settings) {
  if (const std::optional<Currency> amount = TryStrToCurr(text, settings)) return *amount;
  throw EConvertError(WideFormat(L"'%s' is not a valid currency value", text));
}

std::wstring CurrToStr(Currency value, const TFormatSettings& settings) {
  // The four optional places match kPlaces.
  return FormatCurr(L"0.####", value, settings);
}

std::wstring FormatCurr(std::wstring_view pattern, Currency value, const TFormatSettings& settings) {
  return TNumber(value).ByPattern(pattern, settings);
}

}  // namespace keelhall
