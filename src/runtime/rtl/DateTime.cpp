/*
 * Converts between calendar fields and a TDateTime, whose whole part counts days from kEpoch and
 * whose fraction is the time of day. Decoding goes through DateTimeToTimeStamp, which checks the
 * range and rounds to milliseconds, so that date and time parts of one value agree. Encoding goes
 * through the Try functions, and their throwing twins turn null into EConvertError.
 */
#include "rtl/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "rtl/Exceptions.h"
#include "rtl/Win32.h"

namespace keelhall {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kEpoch = chrono::year(1899) / 12 / 30;
constexpr int kFirstDay = -693593;  // 1 January 1
constexpr int kLastDay = 2958465;   // 31 December 9999

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Doesn't check the month: 13 would give 31. TryEncodeDate tests the month before it calls this.
int DaysInMonth(int year, int month) {
  if (month == 2) return IsLeapYear(year) ? 29 : 28;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

std::optional<TDateTime> TryEncodeDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return std::nullopt;
  return static_cast<TDateTime>((chrono::sys_days(chrono::year(year) / month / day) - kEpoch).count());
}

std::optional<TDateTime> TryEncodeTime(int hour, int minute, int second, int millisecond) {
  const auto below = [](int value, int limit) { return value >= 0 && value < limit; };
  if (!below(hour, 24) || !below(minute, 60) || !below(second, 60) || !below(millisecond, 1000))
    return std::nullopt;
  return TimeStampToDateTime({0, ((hour * 60 + minute) * 60 + second) * 1000 + millisecond});
}

TDateTime EncodeDate(int year, int month, int day) {
  if (const std::optional<TDateTime> date = TryEncodeDate(year, month, day)) return *date;
  throw EConvertError(L"Invalid argument to date encode");
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  if (const std::optional<TDateTime> time = TryEncodeTime(hour, minute, second, millisecond)) return *time;
  throw EConvertError(L"Invalid argument to time encode");
}

TTimeStamp DateTimeToTimeStamp(TDateTime value) {
  // NaN fails both comparisons and so raises the error too.
  if (value > kFirstDay - 1 && value < kLastDay + 1) {
    // Truncation and the absolute value undo the mirrored time of early dates: -1.25 is day -1 at
    // 06:00, not day -2 at 18:00.
    const double days = std::trunc(value);
    TTimeStamp stamp{static_cast<int>(days),
                     static_cast<int>(std::lround(std::abs(value - days) * kMSecsPerDay))};
    // A fraction just short of 1 can round up to a full day, which becomes midnight of the next.
    // After the last day that is out of range, hence the second check.
    if (stamp.MSecs == kMSecsPerDay) stamp = {stamp.Days + 1, 0};
    if (stamp.Days <= kLastDay) return stamp;
  }
  throw EConvertError(L"Invalid argument to date decode");
}

TDateTime TimeStampToDateTime(TTimeStamp stamp) {
  const double time = static_cast<double>(stamp.MSecs) / kMSecsPerDay;
  return stamp.Days < 0 ? stamp.Days - time : stamp.Days + time;
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time) {
  // Adding the two values would go wrong before day 0: -1 + 0.25 is -0.75, which reads as 18:00 on
  // day 0. The stamp gives -1.25.
  return TimeStampToDateTime({DateTimeToTimeStamp(date).Days, DateTimeToTimeStamp(time).MSecs});
}

TDateParts DecodeDate(TDateTime value) {
  const chrono::year_month_day date = kEpoch + chrono::days(DateTimeToTimeStamp(value).Days);
  return {int(date.year()), static_cast<int>(unsigned(date.month())), static_cast<int>(unsigned(date.day()))};
}

TTimeParts DecodeTime(TDateTime value) {
  const int msecs = DateTimeToTimeStamp(value).MSecs;
  return {msecs / 3'600'000, msecs / 60'000 % 60, msecs / 1000 % 60, msecs % 1000};
}

TDateTime IncMonth(TDateTime value, int months) {
  const TDateParts date = DecodeDate(value);
  // Counts months from year 0. One month after 31 January 2023 is 24277, which gives year 2023,
  // remainder 1, so February, and the day drops to 28. A result outside years 1 to 9999 raises
  // EConvertError in EncodeDate.
  const int64_t total = int64_t{date.Year} * 12 + (date.Month - 1) + months;
  const int year = static_cast<int>(total / 12);
  const int month = static_cast<int>(total % 12) + 1;
  return ComposeDateTime(EncodeDate(year, month, std::min(date.Day, DaysInMonth(year, month))), value);
}

TDateTime Now() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  // A plain sum is enough from 30 December 1899 on, where the time counts upwards.
  return EncodeDate(now.wYear, now.wMonth, now.wDay) +
         EncodeTime(now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
}

TDateTime Today() { return std::trunc(Now()); }

}  // namespace keelhall
