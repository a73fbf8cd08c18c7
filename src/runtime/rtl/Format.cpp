#include "rtl/Format.h"

#include <algorithm>
#include <optional>

#include "rtl/Decimal.h"
#include "rtl/Exceptions.h"
#include "rtl/Numbers.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

// Keeps a mistyped width or precision from asking for gigabytes.
constexpr int kNumberLimit = 0xFFFF;

class TFormatter {
 public:
  TFormatter(std::wstring_view format, std::span<const TFormatArg> args)
      : format_(format), rest_(format), args_(args) {}

  std::wstring Run() {
    std::wstring text;
    while (!rest_.empty()) {
      if (!Take(L'%')) {
        text += TakeAny();
      } else if (Take(L'%')) {
        text += L'%';
      } else {
        // On purpose: a lone "%" at the end is refused there, not dropped.
        text += Placeholder();
      }
    }
    return text;
  }

 private:
  std::wstring Placeholder() {
    bool left = Take(L'-');
    std::optional<int> width = TakeNumber();
    if (!left && Take(L':')) {
      next_arg_ = width.value_or(0);
      left = Take(L'-');
      width = TakeNumber();
    }
    std::optional<int> precision;
    if (Take(L'.')) precision = TakeNumber().value_or(0);
    if (precision && *precision < 0) precision.reset();
    if (rest_.empty()) Mismatch();

    std::wstring text = Convert(TakeAny(), precision);
    if (const auto padding = width.value_or(0) - std::ssize(text); padding > 0)
      text.insert(left ? text.size() : 0, padding, L' ');
    return text;
  }

  std::wstring Convert(wchar_t type, std::optional<int> precision) {
    const wchar_t letter = AsciiUpper(type);
    const int digits = std::max(precision.value_or(TNumber::kGeneralDigits), 1);
    switch (letter) {
      case L'D':
      case L'U':
      case L'X':
        return IntegerText(Next<TFormatArg::TInteger>(), letter, precision.value_or(0));
      case L'E':
        return NextNumber().Scientific(digits, FormatSettings());
      case L'F':
      case L'N':
        return NextNumber().Fixed(precision.value_or(2), letter == L'N', FormatSettings());
      case L'G':
        return NextNumber().General(digits, FormatSettings());
      case L'S':
        return Next<std::wstring>().substr(0, precision ? *precision : std::wstring::npos);
      default:
        Mismatch();
    }
  }

  static std::wstring IntegerText(TFormatArg::TInteger value, wchar_t letter, int digits) {
    const bool negative = letter == L'D' && value.is_signed && static_cast<int64_t>(value.bits) < 0;
    uint64_t magnitude = negative ? 0 - value.bits : value.bits;
    if (!value.is_64_bit) magnitude &= 0xFFFFFFFF;
    if (letter == L'X') return IntToHex(magnitude, digits);
    std::wstring text = std::to_wstring(magnitude);
    if (std::ssize(text) < digits) text.insert(0, digits - text.size(), L'0');
    return negative ? L'-' + text : text;
  }

  bool Take(wchar_t c) {
    const bool found = rest_.starts_with(c);
    if (found) rest_.remove_prefix(1);
    return found;
  }

  wchar_t TakeAny() {
    const wchar_t c = rest_.front();
    rest_.remove_prefix(1);
    return c;
  }

  std::optional<int> TakeNumber() {
    if (Take(L'*')) {
      return static_cast<int>(std::clamp<int64_t>(Next<TFormatArg::TInteger>().bits, -1, kNumberLimit));
    }
    std::optional<int> number;
    while (!rest_.empty() && IsAsciiDigit(rest_.front())) {
      number = std::min(number.value_or(0) * 10 + (TakeAny() - L'0'), kNumberLimit);
    }
    return number;
  }

  const TFormatArg::TValue& NextValue() {
    if (next_arg_ >= args_.size())
      throw EConvertError(L"No argument for format '" + std::wstring(format_) + L"'");
    return args_[next_arg_++].Value();
  }

  template <class T>
  const T& Next() {
    const T* value = std::get_if<T>(&NextValue());
    if (!value) Mismatch();
    return *value;
  }

  TNumber NextNumber() {
    const TFormatArg::TValue& value = NextValue();
    if (const auto* number = std::get_if<long double>(&value)) return TNumber(*number);
    if (const auto* amount = std::get_if<Currency>(&value)) return TNumber(*amount);
    Mismatch();
  }

  [[noreturn]] void Mismatch() const {
    throw EConvertError(L"Format '" + std::wstring(format_) + L"' invalid or incompatible with argument");
  }

  std::wstring_view format_;
  std::wstring_view rest_;
  std::span<const TFormatArg> args_;
  size_t next_arg_ = 0;
};

}  // namespace

TFormatArg::TFormatArg(std::string_view text) : value_(FromGbk(text)) {}

std::wstring WideFormat(std::wstring_view format, std::span<const TFormatArg> args) {
  return TFormatter(format, args).Run();
}

std::string Format(std::string_view format, std::span<const TFormatArg> args) {
  return ToGbk(WideFormat(FromGbk(format), args));
}

}  // namespace keelhall
