#include "basefuncs/Periods.h"

#include <algorithm>
#include <cstdint>

#include "frame/f_DateParsers.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/Format.h"
#include "rtl/Numbers.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

std::wstring YearText(std::wstring_view period) { return std::wstring(period.substr(0, 4)); }

std::wstring MonthText(std::wstring_view period) {
  return period.size() > 4 ? std::wstring(period.substr(4, 2)) : L"";
}

TDateTime ParseFirstDay(const std::wstring& year, const std::wstring& month) {
  return StrToDateTimeEx(year + L'-' + month + L"-01");
}

// The first day of a period "yyyyMM". The message names the period, not the date text made of it.
TDateTime PeriodStart(std::wstring_view period) {
  try {
    return ParseFirstDay(YearText(period), MonthText(period));
  } catch (const EConvertError&) {
    throw EConvertError(WideFormat(L"'%s' is not a valid period", period));
  }
}

std::string DayOrToday(std::wstring_view day) {
  const std::string bytes = ToGbk(day);
  return bytes.size() == 8 ? bytes : ToGbk(TodayStr());
}

}  // namespace

std::wstring FormatPeriodDate(std::wstring_view period, std::wstring_view format) {
  if (ToGbk(period).size() != 6) return L"";
  return FormatDateTime(format, PeriodStart(period));
}

std::wstring ChineseMonthToPeriod(std::wstring_view text) {
  const std::string bytes = ToGbk(text);
  return bytes.size() == 10 ? FromGbk(bytes.substr(0, 4) + bytes.substr(6, 2)) : std::wstring(text);
}

std::wstring DateToChineseText(std::wstring_view text) {
  const std::wstring day = WideReplace(text, L"-", L"");
  try {
    StrToDateTimeEx(DayToDashedDate(day));
  } catch (const Exception&) {
    // The placeholder is the answer for a text that is no date, and the parser has logged its line.
    return L"XXXX年XX月XX日";
  }

  enum Place { kYearUnits = 3, kMonthTens, kMonthUnits, kDayTens, kDayUnits };
  constexpr std::wstring_view kNumerals = L"〇一二三四五六七八九";
  std::wstring result;
  int digit = 0;
  int place = 0;
  for (const char c : ToGbk(day)) {
    const bool silent = c == '0' && place >= kMonthTens && place <= kDayUnits;
    if (!silent && place != kMonthTens) {
      if (IsAsciiDigit(c)) digit = c - '0';
      result += kNumerals[digit];
    }
    if (!silent && (place == kMonthTens || place == kDayTens)) result += L'十';
    if (place == kYearUnits) result += L'年';
    if (place == kMonthUnits) result += L'月';
    ++place;
  }
  return WideReplace(result, L"一十", L"十") + L'日';
}

std::wstring DashDate(std::wstring_view day) {
  std::wstring result(day);
  for (const size_t position : {4, 7}) result.insert(std::min(position, result.size()), 1, L'-');
  return result;
}

std::wstring DayToDashedDate(std::wstring_view day) {
  return FromGbk(DayOrToday(day).insert(6, "-").insert(4, "-"));
}

std::wstring GetDatePart(std::wstring_view day, int part) {
  if (part < 0 || part > 2) return L"";
  const std::string bytes = DayOrToday(day);
  return FromGbk(part == 0 ? bytes.substr(0, 4) : bytes.substr(2 + 2 * part, 2));
}

TDateTime PeriodFirstDay(std::wstring_view period) {
  try {
    return ParseFirstDay(YearText(period), MonthText(period));
  } catch (const Exception&) {
    return 0;  // The answer for a period that is none; the parser has logged its line.
  }
}

TDateTime PeriodLastDay(std::wstring_view period) {
  try {
    const int year = StrToInt(YearText(period));
    const int month = StrToInt(MonthText(period));
    const bool december = month == 12;
    return ParseFirstDay(std::to_wstring(december ? year + 1 : year),
                         std::to_wstring(december ? 1 : month + 1)) -
           1;
  } catch (const Exception&) {
    return 0;  // The answer for a period that is none; the parser has logged its line.
  }
}

std::wstring AddToPeriod(std::wstring_view period, int months) {
  return FormatDateTime(L"yyyymm", IncMonth(PeriodStart(period), months));
}

TDateTime PeriodStartOfMonth(std::wstring_view period) {
  const int year = StrToInt(YearText(period));
  return EncodeDate(year, StrToInt(MonthText(period)), 1);
}

TDateTime PeriodEndOfMonth(std::wstring_view period) {
  const TDateTime start = PeriodStartOfMonth(period);
  const TDateParts date = DecodeDate(start);
  return ComposeDateTime(start + DaysInMonth(date.Year, date.Month) - 1, EncodeTime(23, 59, 59, 999));
}

std::wstring DateToPeriod(TDateTime date) {
  const TDateParts parts = DecodeDate(date);
  return std::to_wstring(parts.Year * 100 + parts.Month);
}

std::wstring AddToNumberText(std::wstring_view number, int step) {
  const std::wstring sum = std::to_wstring(std::int64_t{StrToInt(number)} + step);
  StrToInt(sum);  // Raises when the sum has left the range.
  return sum;
}

std::wstring TodayStr() { return FormatDateTime(L"yyyymmdd", Now()); }

std::wstring NowStampStr() { return FormatDateTime(L"yyyymmddhhnnsszzz", Now()); }

}  // namespace keelhall
