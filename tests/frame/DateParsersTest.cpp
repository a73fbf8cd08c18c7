#include "frame/f_BusinessIntf.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/Handles.h"
#include "support/HostTest.h"

namespace keelhall {
namespace {

using DateParsers = THostTest;

constexpr TDateTime kFallback = -7;
constexpr TDateTime kMarch15 = 45366;

TEST_F(DateParsers, ReadTheUsualSpellings) {
  const TDateTime morning = (10 * 3600 + 20 * 60 + 30) / 86400.0;
  const struct {
    std::wstring text;
    TDateTime value;
  } cases[] = {
      {L"20240315", kMarch15},
      {L"2024-3-15", kMarch15},
      {L"2024.03.15", kMarch15},
      {L" 2024/03/15 ", kMarch15},
      {L"2024年3月15日", kMarch15},
      {L"2024年3月5", kMarch15 - 10},  // eight characters, but ten bytes
      {L"2024.3.5", kMarch15 - 10},
      {L"截至2024.03.15.", kMarch15},
      {L"2024年3月15日 10:20:30", kMarch15 + morning},
      {L"10:20:30", morning},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(StrToDateTimeEx(c.text), c.value) << c.text;
    EXPECT_DOUBLE_EQ(StrToDateTimeDefEx(c.text, kFallback), c.value) << c.text;
  }
  EXPECT_THAT(log_, testing::IsEmpty());
}

TEST_F(DateParsers, TheProcesssOwnFormatComesFirst) {
  TFormatSettings day_first;
  day_first.DateSeparator = L'.';
  day_first.ShortDateFormat = L"dd/mm/yyyy";
  const ScopedValue settings(FormatSettings(), day_first);
  EXPECT_EQ(StrToDateTimeEx(L"15.03.2024"), kMarch15);
  EXPECT_EQ(StrToDateTimeEx(L"2024/03/15"), kMarch15);
}

TEST_F(DateParsers, AnUnreadableTextIsLoggedCleanedAndRaisesOrGivesTheFallback) {
  const struct {
    std::wstring text, cleaned;
  } cases[] = {
      {L"", L""},
      {L"abc", L""},
      {L"2024-03-15-01", L"2024-03-1501"},
      {L"2024x03y15", L"20240315"},
      {L"20230229", L"2023-02-29"},
  };
  const std::wstring format = TFormatSettings::FromUserLocale().ShortDateFormat;
  for (const auto& c : cases) {
    log_.clear();
    EXPECT_EQ(StrToDateTimeDefEx(c.text, kFallback), kFallback) << c.text;
    EXPECT_THROW(StrToDateTimeEx(c.text), EConvertError) << c.text;
    EXPECT_THAT(LoggedErrors(), testing::ElementsAre(c.cleaned + L"转为日期失败，当前日期格式：" + format));
  }
}

}  // namespace
}  // namespace keelhall
