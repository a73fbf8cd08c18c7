// Tax periods ("yyyymm"), days ("yyyymmdd") and the other text forms of dates. Lengths are tested in GBK
// bytes.
#pragma once

#include <string>
#include <string_view>

#include "rtl/Types.h"

namespace keelhall {

// Empty unless `period` has six bytes; raises EConvertError when they are no period.
std::wstring FormatPeriodDate(std::wstring_view period, std::wstring_view format);
// From "yyyy年mm月"; a text of another length stays as it is.
std::wstring ChineseMonthToPeriod(std::wstring_view text);
std::wstring DateToChineseText(std::wstring_view text);
std::wstring DashDate(std::wstring_view day);

// These take today for a `day` that hasn't eight bytes. Parts 0, 1 and 2 are year, month and day.
std::wstring DayToDashedDate(std::wstring_view day);
std::wstring GetDatePart(std::wstring_view day, int part);

// These give 0 for a malformed period.
TDateTime PeriodFirstDay(std::wstring_view period);
TDateTime PeriodLastDay(std::wstring_view period);

// These raise EConvertError for it.
std::wstring AddToPeriod(std::wstring_view period, int months);
TDateTime PeriodStartOfMonth(std::wstring_view period);
TDateTime PeriodEndOfMonth(std::wstring_view period);

std::wstring DateToPeriod(TDateTime date);

// Raises EConvertError unless both `number` and the sum are 32-bit integers.
std::wstring AddToNumberText(std::wstring_view number, int step);

std::wstring TodayStr();
std::wstring NowStampStr();

}  // namespace keelhall
