// The calendar, and dates and times as text. Years run from 1 to 9999.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rtl/FormatSettings.h"
#include "rtl/Types.h"

namespace keelhall {

// 1 January 100, 00:00.
inline constexpr TDateTime kMinDateTime = -657434.0;
inline constexpr int kMSecsPerDay = 24 * 60 * 60 * 1000;

struct TDateParts {
  int Year = 0;
  int Month = 0;
  int Day = 0;
};

struct TTimeParts {
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int MilliSecond = 0;
};

// A moment in whole numbers. Unlike a TDateTime it is free of the oddity that before 30 December 1899 the
// time of day counts away from zero.
struct TTimeStamp {
  int Days = 0;   // since 30 December 1899
  int MSecs = 0;  // since midnight
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// These raise EConvertError for a date or time that doesn't exist.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
TTimeStamp DateTimeToTimeStamp(TDateTime value);
TDateParts DecodeDate(TDateTime value);
TTimeParts DecodeTime(TDateTime value);

std::optional<TDateTime> TryEncodeDate(int year, int month, int day);
std::optional<TDateTime> TryEncodeTime(int hour, int minute, int second, int millisecond);
TDateTime TimeStampToDateTime(TTimeStamp stamp);
// The day of `date` at the time of `time`.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);

// Keeps the time of day; a day that the new month lacks becomes its last.
TDateTime IncMonth(TDateTime value, int months = 1);

// Local time.
TDateTime Now();
TDateTime Today();

// Letters of either case: yy, yyyy; m, mm (minutes when they follow an hour), mmm, mmmm; d, dd, ddd, dddd;
// h, hh; n, nn; s, ss; z, zzz; am/pm, a/p, ampm; ddddd, dddddd, t and tt for the settings' short and long
// formats; c, or an empty format, for DateTimeToStr. "/" and ":" are the settings' separators. Quoted and
// other text is copied.
std::wstring FormatDateTime(std::wstring_view format, TDateTime value,
                            const TFormatSettings& settings = FormatSettings());
std::wstring DateToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
std::wstring TimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
// The short date, and the long time unless it is midnight.
std::wstring DateTimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());

// A date is three numbers in the order of the short date format, or month and day of the current year; a
// two-digit year lies within 50 years of today. A time is hour:minute[:second[.fraction]], with an optional
// morning or afternoon sign. A date-time is either, or both. StrToDateTime raises EConvertError.
std::optional<TDateTime> TryStrToDate(std::wstring_view text,
                                      const TFormatSettings& settings = FormatSettings());
std::optional<TDateTime> TryStrToTime(std::wstring_view text,
                                      const TFormatSettings& settings = FormatSettings());
std::optional<TDateTime> TryStrToDateTime(std::wstring_view text,
                                          const TFormatSettings& settings = FormatSettings());
TDateTime StrToDateTime(std::wstring_view text, const TFormatSettings& settings = FormatSettings());

}  // namespace keelhall
