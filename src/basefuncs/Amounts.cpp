#include "basefuncs/Amounts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "rtl/Decimal.h"
#include "rtl/Numbers.h"

namespace keelhall {
namespace {

constexpr std::wstring_view kCapitals = L"零壹贰叁肆伍陆柒捌玖";
constexpr std::wstring_view kPlaceUnits = L"点拾佰仟万拾佰仟亿拾佰仟万拾佰仟兆拾佰仟";  // By power of ten.

const TFormatSettings& Invariant() {
  static const TFormatSettings settings;
  return settings;
}

wchar_t Capital(wchar_t digit) { return kCapitals[digit - L'0']; }

// `digits` has no leading zeros.
std::wstring IntToChineseCapital(std::wstring_view digits) {
  std::wstring text;
  size_t last_written = 0;
  for (size_t i = 0; i < digits.size(); ++i) {
    const size_t power = digits.size() - 1 - i;
    if (digits[i] != L'0') {
      if (i > 0 && digits[i - 1] == L'0' && power % 4 != 3) text += L'零';
      text += Capital(digits[i]);
      if (power > 0) text += kPlaceUnits[power];
      last_written = power;
    } else if (power > 0 && power % 4 == 0) {
      // 万 counts the four places above it, 亿 and 兆 the eight.
      const size_t section = power % 8 == 0 ? 8 : 4;
      if (last_written - power < section) text += kPlaceUnits[power];
    }
  }
  return text.empty() ? L"零" : text;
}

}  // namespace

std::wstring FormatAmount(long double value, bool three_decimals) {
  return (value < 0 ? L"-" : L"") +
         FormatFloat(three_decimals ? L"#,##0.000" : L"#,##0.00", std::fabs(value), Invariant());
}

std::wstring AmountToChinese(long double value) {
  const long double size = std::fabs(value);
  if (std::isnan(size)) return L"";
  if (size > 1e11L) return FormatAmount(value, false);
  if (size < 0.01L) return L"零";

  const std::wstring digits = FormatFloat(L"0.00", size, Invariant());
  const std::wstring yuan = digits.substr(0, digits.size() - 3);
  const wchar_t jiao = digits[digits.size() - 2];
  const wchar_t fen = digits.back();

  std::wstring text = value < 0 ? L"负" : L"";
  if (yuan != L"0") {
    text += IntToChineseCapital(yuan) + L'元';
    const bool skips_a_place = jiao != L'0' ? yuan.back() == L'0' : fen != L'0';
    if (skips_a_place) text += L'零';
  }
  if (jiao != L'0') text += {Capital(jiao), L'角'};
  return text + (fen != L'0' ? std::wstring{Capital(fen), L'分'} : L"整");
}

double RoundFloat(int decimals, double value) {
  constexpr int kAllDecimals = 340;  // No double has a significant digit further out.
  const int places = std::clamp(decimals, 0, kAllDecimals);
  // On purpose: fifteen digits drop the noise that arithmetic leaves in the last bits, which would tip a
  // half. Where they cannot hold the places asked for, the double stands for its shortest decimal, as in the
  // text functions: 32621759097840.57 keeps its cents.
  const std::wstring general = FloatToStr(value, Invariant());
  const std::optional<TDecimal> digits = TDecimal::Parse(general, Invariant().DecimalSeparator);
  const bool held = !digits || digits->point + places <= TNumber::kGeneralDigits;
  const double meant = held ? StrToFloat(general, Invariant()) : value;
  const std::wstring pattern = L"0." + std::wstring(places, L'0');
  return StrToFloat(FormatFloat(pattern, meant, Invariant()), Invariant());
}

// On purpose: each kind rounds the double itself, not the double cut to fifteen digits first.
std::wstring FormatFloatByType(double value, int kind) {
  switch (kind) {
    case 2:
      return FormatFloat(L"0.00", value, Invariant());
    case 4:
      return FormatFloat(L"0.00##", value, Invariant());
    case 6:
      return FormatFloat(L"0.00####", value, Invariant());
    default:
      return FloatToStr(value, Invariant());
  }
}

}  // namespace keelhall
