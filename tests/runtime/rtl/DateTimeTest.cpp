/*
 * Checks the conversion between calendar dates, texts and a TDateTime, a number whose whole part
 * counts days and whose fraction is the time of day. Many tests go through Stamp, so a wrong value
 * shows as a readable date. Apart from the last test, which uses the user's locale, texts are
 * written and read with explicit settings and give the same result on any machine.
 */
#include "rtl/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rtl/Exceptions.h"

namespace keelhall {
namespace {

// Formats down to the millisecond and turns a missing value into "none", so results of the Try
// functions compare as plain text.
std::wstring Stamp(std::optional<TDateTime> value) {
  return value ? FormatDateTime(L"yyyy-mm-dd hh:nn:ss.zzz", *value, {}) : L"none";
}

TEST(DateTime, CountsDaysFromItsEpoch) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_EQ(EncodeDate(2024, 3, 15), 45366);
  EXPECT_EQ(EncodeDate(100, 1, 1), kMinDateTime);
  EXPECT_TRUE(TryEncodeDate(2000, 2, 29));
  EXPECT_FALSE(TryEncodeDate(1900, 2, 29));
  EXPECT_THROW(EncodeDate(2023, 13, 1), EConvertError);
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
}

TEST(DateTime, DecodesAtTheEdges) {
  // Below zero the fraction still counts forward from midnight: -1.25 is day -1 plus a quarter
  // day, 06:00, and not 18:00 of the day before.
  EXPECT_EQ(Stamp(-1.25), L"1899-12-29 06:00:00.000");
  EXPECT_EQ(Stamp(EncodeDate(9999, 12, 31) + EncodeTime(23, 59, 59, 999)), L"9999-12-31 23:59:59.999");
  // The largest double below a midnight rounds up to 24:00 in milliseconds, so the carry has to
  // reach the date as well.
  EXPECT_EQ(Stamp(std::nextafter(45366.0, 0.0)), L"2024-03-15 00:00:00.000");
  for (double value : {1e10, -1e10, double{NAN}}) EXPECT_THROW(DecodeDate(value), EConvertError);
}

TEST(DateTime, IncMonthKeepsTheTimeAndClampsTheDay) {
  EXPECT_EQ(Stamp(IncMonth(EncodeDate(2024, 1, 31) + 0.5)), L"2024-02-29 12:00:00.000");
  EXPECT_EQ(Stamp(IncMonth(EncodeDate(2023, 1, 1), -1)), L"2022-12-01 00:00:00.000");
  // Crosses zero: the result is stored as -30.25, so the time must be taken off a negative day and
  // not added.
  EXPECT_EQ(Stamp(IncMonth(0.25, -1)), L"1899-11-30 06:00:00.000");
  EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1)), EConvertError);
  // The month count must not overflow on the way to the range check.
  EXPECT_THROW(IncMonth(0, INT_MIN), EConvertError);
}

TEST(DateTime, FollowsFormats) {
  const TDateTime value = EncodeDate(2023, 1, 5) + EncodeTime(15, 9, 10, 11);
  // An m after an hour means minutes, otherwise the month, and the slash becomes the date
  // separator. A quoted "ampm" is plain text and leaves the hour at 15.
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"yyyyMMddhhmmsszzz", L"20230105150910011"},
      {L"YYYY-MM-DD HH:MM:SS.zzz", L"2023-01-05 15:09:10.011"},
      {L"h:mm yy/m/d", L"15:09 23-1-5"},
      {L"yyyy年mm月dd日", L"2023年01月05日"},
      {L"dddd ddd mmmm mmm", L"Thursday Thu January Jan"},
      {L"h:nn am/pm", L"3:09 pm"},
      {L"'day 'd \"ampm\" h", L"day 5 ampm 15"},
      {L"", L"2023-01-05 15:09:10"},
  };
  for (const auto& [format, text] : cases) EXPECT_EQ(FormatDateTime(format, value, {}), text);
  // A value at midnight is written without a time.
  EXPECT_EQ(DateTimeToStr(45366, {}), L"2024-03-15");
  // Here ddddd stands for the short date format, which is itself ddddd; it must end in an empty
  // text and not in endless recursion.
  EXPECT_EQ(DateToStr(value, {.ShortDateFormat = L"ddddd"}), L"");
}

TEST(DateTime, ReadsTexts) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L" 2024-3-5 ", L"2024-03-05 00:00:00.000"},
      {L"2024-03-15 10:20", L"2024-03-15 10:20:00.000"},
      {L"2024-03-15 10:20:30.5", L"2024-03-15 10:20:30.500"},
      {L"1800-01-01 6:00", L"1800-01-01 06:00:00.000"},
      {L"24-03-15 12:05 AM", L"2024-03-15 00:05:00.000"},
      {L"PM 1:05", L"1899-12-30 13:05:00.000"},
  };
  for (const auto& [text, stamp] : cases) EXPECT_EQ(Stamp(TryStrToDateTime(text, {})), stamp);
  // The last one is 2^32 + 2024, which would pass for the year 2024 if the digits were gathered in
  // 32 bits.
  for (const wchar_t* text :
       {L"", L"15", L"20240315", L"2024-03", L"2024-03-1501", L"2023-02-29", L"2024/03/15", L"2024-03-15x",
        L"2024-03-15 24:00", L"13:00 PM", L"4294969320-01-01"}) {
    EXPECT_EQ(TryStrToDateTime(text, {}), std::nullopt) << text;
  }
  // The order of day and month comes from the format: 3 and 4 make 4 March here and 3 April below.
  EXPECT_EQ(TryStrToDate(L"3/4/2024", {.DateSeparator = L'/', .ShortDateFormat = L"M/d/yyyy"}),
            EncodeDate(2024, 3, 4));
  EXPECT_EQ(TryStrToDate(L"3.4.2024", {.DateSeparator = L'.', .ShortDateFormat = L"dd.MM.yyyy"}),
            EncodeDate(2024, 4, 3));
}

TEST(DateTime, ReadsWhatItWritesInTheUsersLocale) {
  // Day and month are different and both at most 12, so swapping them would go unnoticed by the
  // parser but not by the comparison. The milliseconds are zero, so the text need not carry them.
  const TDateTime value = EncodeDate(2023, 11, 5) + EncodeTime(15, 9, 10, 0);
  EXPECT_EQ(StrToDateTime(DateTimeToStr(value)), value);
}

}  // namespace
}  // namespace keelhall
