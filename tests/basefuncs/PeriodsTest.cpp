#include "BaseFuncsTest.h"
#include "rtl/DateTime.h"

namespace keelhall {
namespace {

using PeriodsTest = TBaseFuncsTest;

TEST_F(PeriodsTest, EveryParserIsLenient) {
  const TDateTime day = EncodeDate(2024, 3, 15);
  for (const auto parse :
       {&IBaseFuncs::ParseDateTime, &IBaseFuncs::ParseDateTime2, &IBaseFuncs::ParseDateTime3}) {
    EXPECT_EQ((*funcs_.*parse)(L"2024年3月15日"), day);
    EXPECT_THROW((*funcs_.*parse)(L"abc"), EConvertError);
  }
  for (const auto parse :
       {&IBaseFuncs::ParseDateTimeDef, &IBaseFuncs::ParseDateTimeDef2, &IBaseFuncs::ParseDateTimeDef3}) {
    EXPECT_EQ((*funcs_.*parse)(L"20240315", 7), day);
    EXPECT_EQ((*funcs_.*parse)(L"abc", 7), 7);
  }
}

TEST_F(PeriodsTest, TextForms) {
  EXPECT_EQ(funcs_->FormatPeriodDate(L"202302", L"yyyy年mm月dd日"), L"2023年02月01日");
  EXPECT_EQ(funcs_->FormatPeriodDate(L"20232", L"yyyy"), L"");
  EXPECT_THROW(funcs_->FormatPeriodDate(L"202313", L"yyyy"), EConvertError);
  ExpectTexts(&IBaseFuncs::ChineseMonthToPeriod,
              {{L"2023年05月", L"202305"}, {L"2023-01-15", L"20231-"}, {L"2023年5月", L"2023年5月"}});
  EXPECT_EQ(funcs_->DayToDashedDate(L"20230115"), L"2023-01-15");
  EXPECT_EQ(funcs_->DateToPeriod(EncodeDate(2023, 3, 5)), L"202303");
  EXPECT_EQ(funcs_->YearOfDate(EncodeDate(2023, 12, 31)), 2023);

  const wchar_t* parts[] = {L"2023", L"01", L"15", L""};
  for (int part = 0; part <= 3; ++part) EXPECT_EQ(funcs_->GetDatePart(L"20230115", part), parts[part]);
  for (const auto& [text, dashed] :
       {std::pair{L"20230115", L"2023-01-15"}, {L"2023", L"2023--"}, {L"", L"--"}}) {
    WideString day = text;
    funcs_->DashDate(day);
    EXPECT_EQ(day, dashed);
  }
}

TEST_F(PeriodsTest, DatesInChineseNumerals) {
  ExpectTexts(&IBaseFuncs::DateToChineseText, {{L"20230115", L"二〇二三年一月十五日"},
                                               {L"20231020", L"二〇二三年十月二十日"},
                                               {L"2023-12-31", L"二〇二三年十二月三十一日"},
                                               {L"20211110", L"二〇二一年十一月十日"},
                                               {L"20000101", L"二〇〇〇年一月一日"},
                                               {L"20231340", L"XXXX年XX月XX日"}});
  EXPECT_THAT(LoggedErrors(), ElementsAre(StartsWith(L"2023-13-40转为日期失败")));
}

TEST_F(PeriodsTest, BoundsAndNeighboursOfAPeriod) {
  EXPECT_EQ(funcs_->PeriodFirstDay(L"202302"), EncodeDate(2023, 2, 1));
  EXPECT_EQ(funcs_->PeriodFirstDay(L"202313"), 0);
  EXPECT_EQ(funcs_->PeriodLastDay(L"202402"), EncodeDate(2024, 2, 29));
  EXPECT_EQ(funcs_->PeriodLastDay(L"202312"), EncodeDate(2023, 12, 31));
  EXPECT_EQ(funcs_->PeriodLastDay(L"202300"), EncodeDate(2022, 12, 31));
  EXPECT_EQ(funcs_->PeriodLastDay(L"202313"), 0);
  EXPECT_EQ(funcs_->PeriodLastDay(L"x"), 0);
  EXPECT_EQ(funcs_->PeriodStartOfMonth(L"202302"), EncodeDate(2023, 2, 1));
  EXPECT_EQ(FormatDateTime(L"yyyymmdd hhnnss zzz", funcs_->PeriodEndOfMonth(L"202302")),
            L"20230228 235959 999");
  EXPECT_EQ(funcs_->NextPeriod(L"202312"), L"202401");
  EXPECT_EQ(funcs_->PrevPeriod(L"202301"), L"202212");
  EXPECT_THROW(funcs_->NextPeriod(L"202313"), EConvertError);
  EXPECT_THROW(funcs_->PeriodEndOfMonth(L"202313"), EConvertError);
  EXPECT_THROW(funcs_->PeriodStartOfMonth(L"2023"), EConvertError);
}

TEST_F(PeriodsTest, CountersDoNotWrapRound) {
  EXPECT_EQ(funcs_->IncStr(L"009"), L"10");
  EXPECT_EQ(funcs_->DecStr(L"0"), L"-1");
  EXPECT_EQ(funcs_->DecStr(L"-2147483647"), L"-2147483648");
  EXPECT_THROW(funcs_->IncStr(L"2147483647"), EConvertError);
  EXPECT_THROW(funcs_->DecStr(L"-2147483648"), EConvertError);
  EXPECT_THROW(funcs_->IncStr(L""), EConvertError);
}

TEST_F(PeriodsTest, StampsAndMalformedDaysFollowTheClock) {
  const auto expect_now = [](const wchar_t* format, const auto& read) {
    const std::wstring before = FormatDateTime(format, Now());
    const std::wstring text = read().str();
    EXPECT_THAT(text, AllOf(SizeIs(before.size()), Ge(before), Le(FormatDateTime(format, Now()))));
  };
  expect_now(L"yyyymmdd", [&] { return funcs_->TodayStr(); });
  expect_now(L"yyyymmddhhnnsszzz", [&] { return funcs_->NowStampStr(); });
  expect_now(L"yyyymmddhhnnsszzz", [&] { return funcs_->NowStampStr2(); });
  expect_now(L"yyyy-mm-dd", [&] { return funcs_->DayToDashedDate(L"1999011"); });
  expect_now(L"yyyy", [&] { return funcs_->GetDatePart(L"1999", 0); });
}

// The message names the period that the caller passed, not the date text made of it.
TEST_F(PeriodsTest, APeriodThatIsNoneIsNamed) {
  using testing::ThrowsMessage;
  EXPECT_THAT([&] { funcs_->NextPeriod(L"abc"); },
              ThrowsMessage<EConvertError>("'abc' is not a valid period"));
  EXPECT_THAT([&] { funcs_->PrevPeriod(L"202313"); },
              ThrowsMessage<EConvertError>("'202313' is not a valid period"));
  EXPECT_THAT([&] { funcs_->FormatPeriodDate(L"2023ab", L"yyyy"); },
              ThrowsMessage<EConvertError>("'2023ab' is not a valid period"));
}

}  // namespace
}  // namespace keelhall
