// TBaseFuncs: dates, periods, numbers and amounts.
#include "basefuncs/Amounts.h"
#include "basefuncs/HostStreams.h"
#include "basefuncs/Periods.h"
#include "basefuncs/Required.h"
#include "basefuncs/f_BaseFuncImpl.h"
#include "frame/f_DateParsers.h"
#include "rtl/DateTime.h"
#include "rtl/FloatEnvironment.h"
#include "rtl/Numbers.h"
#include "rtl/Text.h"

namespace keelhall {

// On purpose: whatever computes with a date or a number runs under TDefaultFloatEnvironment, so that it
// answers alike whatever floating-point settings the host runs with. DecStr, IncStr and StrToIntZero count in
// integers.

TDateTime TBaseFuncs::ParseDateTime(const WideString& s) {
  const TDefaultFloatEnvironment environment;
  return StrToDateTimeEx(ThroughGbk(s));
}

TDateTime TBaseFuncs::ParseDateTime2(const WideString& s) { return ParseDateTime(s); }

TDateTime TBaseFuncs::ParseDateTime3(const WideString& s) { return ParseDateTime(s); }

TDateTime TBaseFuncs::ParseDateTimeDef(const WideString& s, TDateTime fallback) {
  const TDefaultFloatEnvironment environment;
  return StrToDateTimeDefEx(ThroughGbk(s), fallback);
}

TDateTime TBaseFuncs::ParseDateTimeDef2(const WideString& s, TDateTime fallback) {
  return ParseDateTimeDef(s, fallback);
}

TDateTime TBaseFuncs::ParseDateTimeDef3(const WideString& s, TDateTime fallback) {
  return ParseDateTimeDef(s, fallback);
}

WideString TBaseFuncs::FormatPeriodDate(const WideString& period, const WideString& fmt) {
  const TDefaultFloatEnvironment environment;
  return keelhall::FormatPeriodDate(period, fmt);
}

WideString TBaseFuncs::ChineseMonthToPeriod(const WideString& s) { return keelhall::ChineseMonthToPeriod(s); }

WideString TBaseFuncs::DayToDashedDate(const WideString& day) {
  const TDefaultFloatEnvironment environment;
  return keelhall::DayToDashedDate(day);
}

WideString TBaseFuncs::DateToChineseText(const WideString& s) {
  const TDefaultFloatEnvironment environment;
  return keelhall::DateToChineseText(s);
}

WideString TBaseFuncs::GetDatePart(const WideString& day, int part) {
  const TDefaultFloatEnvironment environment;
  return keelhall::GetDatePart(day, part);
}

TDateTime TBaseFuncs::PeriodFirstDay(const WideString& period) {
  const TDefaultFloatEnvironment environment;
  return keelhall::PeriodFirstDay(period);
}

TDateTime TBaseFuncs::PeriodLastDay(const WideString& period) {
  const TDefaultFloatEnvironment environment;
  return keelhall::PeriodLastDay(period);
}

WideString TBaseFuncs::PrevPeriod(const WideString& period) {
  const TDefaultFloatEnvironment environment;
  return AddToPeriod(period, -1);
}

WideString TBaseFuncs::NextPeriod(const WideString& period) {
  const TDefaultFloatEnvironment environment;
  return AddToPeriod(period, 1);
}

WideString TBaseFuncs::DecStr(const WideString& s) { return AddToNumberText(s, -1); }

WideString TBaseFuncs::IncStr(const WideString& s) { return AddToNumberText(s, 1); }

TDateTime TBaseFuncs::PeriodStartOfMonth(const WideString& period) {
  const TDefaultFloatEnvironment environment;
  return keelhall::PeriodStartOfMonth(period);
}

TDateTime TBaseFuncs::PeriodEndOfMonth(const WideString& period) {
  const TDefaultFloatEnvironment environment;
  return keelhall::PeriodEndOfMonth(period);
}

uint16_t TBaseFuncs::YearOfDate(TDateTime d) {
  const TDefaultFloatEnvironment environment;
  return static_cast<uint16_t>(DecodeDate(d).Year);
}

WideString TBaseFuncs::DateToPeriod(TDateTime d) {
  const TDefaultFloatEnvironment environment;
  return keelhall::DateToPeriod(d);
}

WideString TBaseFuncs::TodayStr() {
  const TDefaultFloatEnvironment environment;
  return keelhall::TodayStr();
}

WideString TBaseFuncs::NowStampStr() {
  const TDefaultFloatEnvironment environment;
  return keelhall::NowStampStr();
}

WideString TBaseFuncs::NowStampStr2() { return NowStampStr(); }

void TBaseFuncs::DashDate(WideString& s) { s = keelhall::DashDate(s); }

void TBaseFuncs::VariantToStream(const Variant& data, const Ref<IStreamInf>& stream) {
  keelhall::VariantToStream(data, Required(stream));
}

void TBaseFuncs::StreamToVariant(const Ref<IStreamInf>& stream, Variant& data) {
  data = keelhall::StreamToVariant(Required(stream));
}

WideString TBaseFuncs::FormatAmount(long double value, bool three_decimals) {
  const TDefaultFloatEnvironment environment;
  return keelhall::FormatAmount(value, three_decimals);
}

double TBaseFuncs::RoundFloat(int decimals, double value) {
  const TDefaultFloatEnvironment environment;
  return keelhall::RoundFloat(decimals, value);
}

WideString TBaseFuncs::AmountToChinese(long double value) {
  const TDefaultFloatEnvironment environment;
  return keelhall::AmountToChinese(value);
}

WideString TBaseFuncs::FormatFloatByType(double value, int kind) {
  const TDefaultFloatEnvironment environment;
  return keelhall::FormatFloatByType(value, kind);
}

WideString TBaseFuncs::BoolToStr01(bool b) { return b ? L"1" : L"0"; }

bool TBaseFuncs::StrIsOne(const WideString& s) { return s == L"1"; }

// On purpose: a host in another language may pass any non-zero byte for True, where the compiler takes a bool
// for 0 or 1 and would hand the byte back unchanged.
int TBaseFuncs::BoolToInt(bool b) {
  const volatile bool passed = b;
  return *reinterpret_cast<const volatile unsigned char*>(&passed) != 0 ? 1 : 0;
}

TTriple TBaseFuncs::MakeTriple(int a, int b, int c) { return {a, b, c}; }

int TBaseFuncs::StrToIntZero(const WideString& s) { return StrToIntDef(s, 0); }

}  // namespace keelhall
