#include "rtl/Decimal.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

#include "rtl/Text.h"

namespace keelhall {
namespace {

// Every decimal of this many digits survives the trip through a double.
constexpr int kSafeDigits = DBL_DIG;
// The relative error that a few operations on doubles leave behind.
constexpr long double kNoise = 2 * DBL_EPSILON;
constexpr int kExponentLimit = 100000;

// Removes a sign from the front of `text` and tells whether it was a minus.
bool TakeSign(std::wstring_view& text) {
  const bool negative = text.starts_with(L'-');
  if (negative || text.starts_with(L'+')) text.remove_prefix(1);
  return negative;
}

std::string TakeDigits(std::wstring_view& text) {
  std::string digits;
  for (; !text.empty() && IsAsciiDigit(text.front()); text.remove_prefix(1))
    digits += static_cast<char>(text.front());
  return digits;
}

TDecimal Normalized(TDecimal number) {
  const size_t first = number.digits.find_first_not_of('0');
  if (first == std::string::npos) return {};
  number.digits = number.digits.substr(first, number.digits.find_last_not_of('0') - first + 1);
  number.point -= static_cast<int>(first);
  return number;
}

// The shortest decimal that leads back to `value` in its own type.
template <class T>
TDecimal Shortest(T value) {
  std::array<char, 64> text;
  char* end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific).ptr;
  return TDecimal::Parse(std::wstring(text.data(), end), L'.').value();
}

// On purpose: places past a double's precision come from its shortest decimal, not its noise.
// The decimal to round when `count` digits of `value` are wanted.
TDecimal Intended(long double value, const TDecimal& exact, int count, bool own_digits) {
  const TDecimal safe = exact.Rounded(kSafeDigits);
  if (const std::optional<double> nearest = safe.ToDouble()) {
    if (*nearest == value) return safe;
    if (count < kSafeDigits && std::abs(*nearest - value) <= std::abs(value) * kNoise) return safe;
  }

  // A double stands for the shortest decimal that reads back as it, also where more digits are wanted than
  // it holds: 7804810387245.347, not the 7804810387245.3466796875 of its binary expansion, and up to the
  // largest double, whose fifteen digits round past it. So does an 80-bit value that equals a double, since
  // nothing tells it from a widened one: 876440797878037.75 is read as 876440797878037.8. Any other 80-bit
  // value, and one that TNumber::Extended knows to come from text, keeps its own digits.
  if (own_digits) return exact;
  if (const auto narrow = static_cast<double>(value); narrow == value) return Shortest(narrow);
  return exact;
}

std::wstring FixedText(const TDecimal& number, int places, bool thousands, const TFormatSettings& settings) {
  std::wstring text = number.negative ? L"-" : L"";
  for (int left = std::max(number.point, 1); left > 0; --left) {
    text += number.DigitAt(number.point - left);
    if (thousands && left > 1 && left % 3 == 1) text += settings.ThousandSeparator;
  }
  if (places > 0) text += settings.DecimalSeparator;
  for (int i = 0; i < places; ++i) text += number.DigitAt(number.point + i);
  return text;
}

// Moves the point behind the first digit and returns the exponent that makes up for it.
int TakeExponent(TDecimal& number) {
  if (number.IsZero()) return 0;
  const int exponent = number.point - 1;
  number.point = 1;
  return exponent;
}

}  // namespace

std::optional<TDecimal> TDecimal::Parse(std::wstring_view text, wchar_t decimal_separator) {
  while (text.starts_with(L' ')) text.remove_prefix(1);
  while (text.ends_with(L' ')) text.remove_suffix(1);

  TDecimal number;
  number.negative = TakeSign(text);
  number.digits = TakeDigits(text);
  number.point = number.DigitCount();
  if (text.starts_with(decimal_separator)) {
    text.remove_prefix(1);
    number.digits += TakeDigits(text);
  }
  if (number.digits.empty()) return std::nullopt;

  if (text.starts_with(L'E') || text.starts_with(L'e')) {
    text.remove_prefix(1);
    const bool negative = TakeSign(text);
    const std::string digits = TakeDigits(text);
    if (digits.empty()) return std::nullopt;
    int exponent = 0;
    for (char digit : digits) exponent = std::min(exponent * 10 + (digit - '0'), kExponentLimit);
    number.point += negative ? -exponent : exponent;
  }
  if (!text.empty()) return std::nullopt;
  return Normalized(std::move(number));
}

TDecimal TDecimal::Rounded(int count) const {
  if (count >= DigitCount()) return *this;
  if (count < 0) return {};
  // The zero in front takes a carry out of the first digit.
  TDecimal result{negative, '0' + digits.substr(0, count), point + 1};
  if (digits[count] >= '5') {
    auto digit = result.digits.rbegin();
    for (; *digit == '9'; ++digit) *digit = '0';
    ++*digit;
  }
  return Normalized(std::move(result));
}

std::optional<double> TDecimal::ToDouble() const {
  const std::string text = "0." + digits + "0e" + std::to_string(point);
  double value = 0;
  const bool out_of_range = std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc();
  if (out_of_range && point > 0) return std::nullopt;
  return negative ? -value : value;
}

// By hand, since this toolchain's from_chars gives no more than a double's digits. Up to 19 digits and 27
// powers of ten are exact, which leaves one rounding.
std::optional<long double> TDecimal::ToExtended() const {
  const TDecimal kept = Rounded(std::numeric_limits<uint64_t>::digits10);
  long double value = 0;
  for (char digit : kept.digits) value = value * 10 + (digit - '0');
  const int exponent = kept.point - kept.DigitCount();
  long double scale = 1;
  for (int i = 0; i < std::abs(exponent) && std::isfinite(scale); ++i) scale *= 10;
  value = exponent < 0 ? value / scale : value * scale;
  if (!std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

std::optional<Currency> TDecimal::ToCurrency() const {
  const TDecimal rounded = Rounded(point + Currency::kPlaces);
  int64_t units = 0;
  for (int i = 0; i < rounded.point + Currency::kPlaces; ++i) {
    const int digit = rounded.DigitAt(i) - '0';
    if (__builtin_mul_overflow(units, 10, &units) ||
        __builtin_add_overflow(units, negative ? -digit : digit, &units)) {
      return std::nullopt;
    }
  }
  return Currency::FromUnits(units);
}

TNumber TNumber::Extended(long double value) {
  TNumber number(value);
  number.own_digits_ = true;
  return number;
}

std::wstring_view TNumber::NonFiniteText() const {
  const long double* value = std::get_if<long double>(&value_);
  if (!value || std::isfinite(*value)) return {};
  if (std::isnan(*value)) return L"NAN";
  return *value < 0 ? L"-INF" : L"INF";
}

TDecimal TNumber::Unrounded() const {
  if (const long double* value = std::get_if<long double>(&value_)) return Shortest(*value);
  return TDecimal::Parse(std::to_wstring(std::get<Currency>(value_).Units()) + L"E-4", L'.').value();
}

TDecimal TNumber::RoundedToPlaces(int places) const {
  TDecimal number = Unrounded();
  if (const long double* value = std::get_if<long double>(&value_))
    number = Intended(*value, number, number.point + places, own_digits_);
  return number.Rounded(number.point + places);
}

TDecimal TNumber::RoundedToDigits(int count) const { return RoundedToPlaces(count - Unrounded().point); }

std::wstring TNumber::Fixed(int places, bool thousands, const TFormatSettings& settings) const {
  if (!NonFiniteText().empty()) return std::wstring(NonFiniteText());
  return FixedText(RoundedToPlaces(places), places, thousands, settings);
}

std::wstring TNumber::Scientific(int digits, const TFormatSettings& settings) const {
  if (!NonFiniteText().empty()) return std::wstring(NonFiniteText());
  TDecimal number = RoundedToDigits(digits);
  const int exponent = TakeExponent(number);
  std::wstring power = std::to_wstring(std::abs(exponent));
  if (power.size() < 3) power.insert(0, 3 - power.size(), L'0');
  return FixedText(number, digits - 1, false, settings) + (exponent < 0 ? L"E-" : L"E+") + power;
}

std::wstring TNumber::General(int digits, const TFormatSettings& settings) const {
  if (!NonFiniteText().empty()) return std::wstring(NonFiniteText());
  constexpr int kLowestFixedPoint = -4;  // 0.00001
  TDecimal number = RoundedToDigits(digits);
  std::wstring power;
  if (number.point > digits || number.point < kLowestFixedPoint)
    power = L'E' + std::to_wstring(TakeExponent(number));
  return FixedText(number, number.DigitCount() - number.point, false, settings) + power;
}

}  // namespace keelhall
