// Decimal rounding and notation, shared by everything that writes a number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "rtl/Currency.h"

namespace keelhall {

// The number 0.digits * 10^point. The digits have no zeros at either end, so zero has none, and no sign.
struct TDecimal {
  // Reads the syntax of TryStrToFloat.
  static std::optional<TDecimal> Parse(std::wstring_view text, wchar_t decimal_separator);

  bool IsZero() const { return digits.empty(); }
  int DigitCount() const { return static_cast<int>(digits.size()); }
  // Positions count from the first digit; there are zeros all around.
  char DigitAt(int position) const {
    return position >= 0 && position < DigitCount() ? digits[position] : '0';
  }
  // Keeps the first `count` digits, rounding half away from zero.
  TDecimal Rounded(int count) const;
  std::optional<double> ToDouble() const;
  std::optional<long double> ToExtended() const;
  std::optional<Currency> ToCurrency() const;

  bool negative = false;
  std::string digits;
  int point = 0;
};

// A float or an amount on its way to text.
//
// A float is rounded as the decimal that it stands for, not as its binary expansion: 2.675 and 1.15 * 0.1
// end in a half, though both lie a little below one. Beyond the fifteenth digit a double stands for its
// shortest decimal, and so does an 80-bit value that equals a double, which can't be told from a widened
// one. Any other 80-bit value stands for its own digits, so that an amount of many million millions keeps
// its cents.
class TNumber {
 public:
  static constexpr int kGeneralDigits = 15;

  explicit TNumber(long double value) : value_(value) {}
  explicit TNumber(Currency value) : value_(value) {}
  // An 80-bit value with digits of its own even where it is exactly a double, as one read from text:
  // 900000000000000.25 keeps its cents, which the double of the same bits rounds to .20.
  static TNumber Extended(long double value);

  // "NAN", "INF" or "-INF"; empty for a finite number, which the rounding functions need.
  std::wstring_view NonFiniteText() const;
  TDecimal RoundedToPlaces(int places) const;
  TDecimal RoundedToDigits(int count) const;
  TDecimal Unrounded() const;

  std::wstring Fixed(int places, bool thousands, const TFormatSettings& settings) const;
  std::wstring Scientific(int digits, const TFormatSettings& settings) const;
  std::wstring General(int digits, const TFormatSettings& settings) const;
  // The patterns of FormatFloat.
  std::wstring ByPattern(std::wstring_view pattern, const TFormatSettings& settings) const;

 private:
  std::variant<long double, Currency> value_;
  bool own_digits_ = false;
};

}  // namespace keelhall
