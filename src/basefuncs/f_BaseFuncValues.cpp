// TBaseFuncs: dates, periods, numbers and amounts.
#include "basefuncs/f_BaseFuncImpl.h"
#include "frame/NotBuiltYet.h"

namespace keelhall {

TDateTime TBaseFuncs::ParseDateTime(const WideString& s) { NotBuiltYet(); }

TDateTime TBaseFuncs::ParseDateTime2(const WideString& s) { NotBuiltYet(); }

TDateTime TBaseFuncs::ParseDateTime3(const WideString& s) { NotBuiltYet(); }

TDateTime TBaseFuncs::ParseDateTimeDef(const WideString& s, TDateTime fallback) { NotBuiltYet(); }

TDateTime TBaseFuncs::ParseDateTimeDef2(const WideString& s, TDateTime fallback) { NotBuiltYet(); }

TDateTime TBaseFuncs::ParseDateTimeDef3(const WideString& s, TDateTime fallback) { NotBuiltYet(); }

WideString TBaseFuncs::FormatPeriodDate(const WideString& period, const WideString& fmt) { NotBuiltYet(); }

WideString TBaseFuncs::ChineseMonthToPeriod(const WideString& s) { NotBuiltYet(); }

WideString TBaseFuncs::DayToDashedDate(const WideString& day) { NotBuiltYet(); }

WideString TBaseFuncs::DateToChineseText(const WideString& s) { NotBuiltYet(); }

WideString TBaseFuncs::GetDatePart(const WideString& day, int part) { NotBuiltYet(); }

TDateTime TBaseFuncs::PeriodFirstDay(const WideString& period) { NotBuiltYet(); }

TDateTime TBaseFuncs::PeriodLastDay(const WideString& period) { NotBuiltYet(); }

WideString TBaseFuncs::PrevPeriod(const WideString& period) { NotBuiltYet(); }

WideString TBaseFuncs::NextPeriod(const WideString& period) { NotBuiltYet(); }

WideString TBaseFuncs::DecStr(const WideString& s) { NotBuiltYet(); }

WideString TBaseFuncs::IncStr(const WideString& s) { NotBuiltYet(); }

TDateTime TBaseFuncs::PeriodStartOfMonth(const WideString& period) { NotBuiltYet(); }

TDateTime TBaseFuncs::PeriodEndOfMonth(const WideString& period) { NotBuiltYet(); }

uint16_t TBaseFuncs::YearOfDate(TDateTime d) { NotBuiltYet(); }

WideString TBaseFuncs::DateToPeriod(TDateTime d) { NotBuiltYet(); }

WideString TBaseFuncs::TodayStr() { NotBuiltYet(); }

WideString TBaseFuncs::NowStampStr() { NotBuiltYet(); }

WideString TBaseFuncs::NowStampStr2() { NotBuiltYet(); }

void TBaseFuncs::DashDate(WideString& s) { NotBuiltYet(); }

void TBaseFuncs::VariantToStream(const Variant& data, const Ref<IStreamInf>& stream) { NotBuiltYet(); }

void TBaseFuncs::StreamToVariant(const Ref<IStreamInf>& stream, Variant& data) { NotBuiltYet(); }

WideString TBaseFuncs::FormatAmount(long double value, bool three_decimals) { NotBuiltYet(); }

double TBaseFuncs::RoundFloat(int decimals, double value) { NotBuiltYet(); }

WideString TBaseFuncs::AmountToChinese(long double value) { NotBuiltYet(); }

WideString TBaseFuncs::FormatFloatByType(double value, int kind) { NotBuiltYet(); }

WideString TBaseFuncs::BoolToStr01(bool b) { NotBuiltYet(); }

bool TBaseFuncs::StrIsOne(const WideString& s) { NotBuiltYet(); }

int TBaseFuncs::BoolToInt(bool b) { NotBuiltYet(); }

TTriple TBaseFuncs::MakeTriple(int a, int b, int c) { NotBuiltYet(); }

int TBaseFuncs::StrToIntZero(const WideString& s) { NotBuiltYet(); }

}  // namespace keelhall
