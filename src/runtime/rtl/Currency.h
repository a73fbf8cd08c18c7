// An exact amount of money.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rtl/FormatSettings.h"

namespace keelhall {

// A 64-bit count of ten-thousandths. Further decimals are rounded half away from zero.
class Currency {
 public:
  static constexpr int kPlaces = 4;
  static constexpr int64_t kScale = 10000;

  constexpr Currency() = default;
  static constexpr Currency FromUnits(int64_t ten_thousandths) {
    Currency result;
    result.units_ = ten_thousandths;
    return result;
  }
  // Raises ERangeError for a value that doesn't fit.
  static Currency FromFloat(long double value);

  constexpr int64_t Units() const { return units_; }
  constexpr long double ToFloat() const { return static_cast<long double>(units_) / kScale; }

  friend constexpr auto operator<=>(Currency, Currency) = default;

 private:
  int64_t units_ = 0;
};

// The text of a float, read without passing through one. StrToCurr raises EConvertError.
std::optional<Currency> TryStrToCurr(std::wstring_view text,
                                     const TFormatSettings& settings = FormatSettings());
Currency StrToCurr(std::wstring_view text, const TFormatSettings& settings = FormatSettings());

// Every digit, without trailing zeros.
std::wstring CurrToStr(Currency value, const TFormatSettings& settings = FormatSettings());

// FormatFloat for an amount.
std::wstring FormatCurr(std::wstring_view pattern, Currency value,
                        const TFormatSettings& settings = FormatSettings());

}  // namespace keelhall
