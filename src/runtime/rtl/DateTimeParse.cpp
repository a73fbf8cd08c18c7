/*
 * Reads dates and times from text with a scanner that takes numbers, separators and signs off the
 * front. ScanDate and ScanTime consume what they recognize and leave the rest, so the public
 * functions check AtEnd to refuse trailing text. A scan that fails may have moved the scanner
 * already, so another attempt has to start from the text again. Ranges are left to TryEncodeDate
 * and TryEncodeTime. The scanner only views the text, which must outlive it.
 */
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/Format.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

// The digit count tells "05" from "5", which matters for short years and for fractions of a
// second.
struct TField {
  int value = 0;
  int digits = 0;
};

// Takes pieces off the front of a text, passing over the blanks between them.
class TScanner {
 public:
  explicit TScanner(std::wstring_view text) : rest_(text) {}

  bool AtEnd() {
    SkipBlanks();
    return rest_.empty();
  }

  bool Take(std::wstring_view word) {
    SkipBlanks();
    // An empty word is refused because it would match anywhere: an empty morning sign in the
    // settings would turn every time into a morning one.
    if (word.empty() || !SameText(rest_.substr(0, word.size()), word)) return false;
    rest_.remove_prefix(word.size());
    return true;
  }

  bool Take(wchar_t c) { return Take(std::wstring_view(&c, 1)); }

  std::optional<TField> Number() {
    constexpr int kMaxDigits = 9;
    SkipBlanks();
    TField field;
    for (; !rest_.empty() && IsAsciiDigit(rest_.front()); rest_.remove_prefix(1)) {
      // Nine digits fit an int; a tenth makes the whole number fail.
      if (++field.digits > kMaxDigits) return std::nullopt;
      field.value = field.value * 10 + (rest_.front() - L'0');
    }
    return field.digits > 0 ? std::optional(field) : std::nullopt;
  }

 private:
  void SkipBlanks() {
    while (rest_.starts_with(L' ')) rest_.remove_prefix(1);
  }

  std::wstring_view rest_;
};

enum class TDateOrder { YearMonthDay, MonthDayYear, DayMonthYear };

// The first of the letters y, m and d decides: "dd.mm.yyyy" gives DayMonthYear. A format with none
// of them counts as year first.
TDateOrder OrderOf(std::wstring_view format) {
  for (wchar_t c : format) {
    if (c == L'y' || c == L'Y') break;
    if (c == L'm' || c == L'M') return TDateOrder::MonthDayYear;
    if (c == L'd' || c == L'D') return TDateOrder::DayMonthYear;
  }
  return TDateOrder::YearMonthDay;
}

int CurrentYear() { return DecodeDate(Now()).Year; }

int FullYear(TField year) {
  if (year.digits > 2) return year.value;
  const int earliest = CurrentYear() - 50;
  // Picks the one year with these last two digits in the hundred years from earliest. If it is
  // 2024, earliest is 1974: 74 gives 1974, 73 gives 1974 + 99 = 2073, and 30 gives 1974 + 56 =
  // 2030. Three digits or more are taken as they stand.
  return earliest + (year.value - earliest % 100 + 100) % 100;
}

std::optional<TDateTime> ScanDate(TScanner& scanner, const TFormatSettings& settings) {
  const std::optional<TField> first = scanner.Number();
  if (!first || !scanner.Take(settings.DateSeparator)) return std::nullopt;
  const std::optional<TField> second = scanner.Number();
  if (!second) return std::nullopt;

  const TDateOrder order = OrderOf(settings.ShortDateFormat);
  int year = 0;
  // A second separator announces a third number, and without one after it the date fails.
  if (scanner.Take(settings.DateSeparator)) {
    const std::optional<TField> third = scanner.Number();
    if (!third) return std::nullopt;
    if (order == TDateOrder::YearMonthDay)
      return TryEncodeDate(FullYear(*first), second->value, third->value);
    year = FullYear(*third);
  } else {
    year = CurrentYear();
  }
  // With two numbers, a year-first order also lands here and reads them as month and day.
  return order == TDateOrder::DayMonthYear ? TryEncodeDate(year, second->value, first->value)
                                           : TryEncodeDate(year, first->value, second->value);
}

// The hours that a morning or afternoon sign adds.
std::optional<int> ScanSign(TScanner& scanner, const TFormatSettings& settings) {
  if (scanner.Take(settings.TimeAMString) || scanner.Take(L"AM")) return 0;
  if (scanner.Take(settings.TimePMString) || scanner.Take(L"PM")) return 12;
  // Null means no sign, which differs from the 0 of a morning sign: only a sign limits the hour to
  // 12.
  return std::nullopt;
}

std::optional<TDateTime> ScanTime(TScanner& scanner, const TFormatSettings& settings) {
  // The sign may stand before the hour or, if none was found here, after the time.
  std::optional<int> sign = ScanSign(scanner, settings);
  // A number alone is no time: "15" must not quietly become three o'clock on 30 December 1899.
  const std::optional<TField> hour = scanner.Number();
  if (!hour || !scanner.Take(settings.TimeSeparator)) return std::nullopt;
  const std::optional<TField> minute = scanner.Number();
  // Both start as a present zero, so "12:30" is complete, while "12:30:" sets second to null and
  // fails below.
  std::optional<TField> second = TField();
  std::optional<TField> fraction = TField();
  if (scanner.Take(settings.TimeSeparator)) {
    second = scanner.Number();
    if (scanner.Take(settings.DecimalSeparator)) fraction = scanner.Number();
  }
  if (!minute || !second || !fraction) return std::nullopt;
  // Scales the fraction to milliseconds by its digits: "5" becomes 500, "05" becomes 50, and
  // "1234" is cut to 123.
  for (; fraction->digits < 3; ++fraction->digits) fraction->value *= 10;
  for (; fraction->digits > 3; --fraction->digits) fraction->value /= 10;

  if (!sign) sign = ScanSign(scanner, settings);
  if (sign && hour->value > 12) return std::nullopt;
  // The remainder turns 12 into 0 before the sign is added: 12 AM is hour 0, 12 PM is 12 and 3 PM
  // is 15.
  return TryEncodeTime(sign ? hour->value % 12 + *sign : hour->value, minute->value, second->value,
                       fraction->value);
}

}  // namespace

std::optional<TDateTime> TryStrToDate(std::wstring_view text, const TFormatSettings& settings) {
  TScanner scanner(text);
  const std::optional<TDateTime> date = ScanDate(scanner, settings);
  return scanner.AtEnd() ? date : std::nullopt;
}

std::optional<TDateTime> TryStrToTime(std::wstring_view text, const TFormatSettings& settings) {
  TScanner scanner(text);
  const std::optional<TDateTime> time = ScanTime(scanner, settings);
  return scanner.AtEnd() ? time : std::nullopt;
}

std::optional<TDateTime> TryStrToDateTime(std::wstring_view text, const TFormatSettings& settings) {
  TScanner scanner(text);
  const std::optional<TDateTime> date = ScanDate(scanner, settings);
  // The text may be a time alone, so it is read again from its start.
  if (!date) return TryStrToTime(text, settings);
  if (scanner.AtEnd()) return date;
  const std::optional<TDateTime> time = ScanTime(scanner, settings);
  if (!time || !scanner.AtEnd()) return std::nullopt;
  // Not a sum, which would give the wrong moment for dates before 30 December 1899.
  return ComposeDateTime(*date, *time);
}

TDateTime StrToDateTime(std::wstring_view text, const TFormatSettings& settings) {
  // A well-formed but impossible date, such as 30 February, fails here just like unreadable text.
  if (const std::optional<TDateTime> value = TryStrToDateTime(text, settings)) return *value;
  throw EConvertError(WideFormat(L"'%s' is not a valid date and time", text));
}

}  // namespace keelhall
