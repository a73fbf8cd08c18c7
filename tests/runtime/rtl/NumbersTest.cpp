/*
 * Checks how numbers and money are read from text, written, rounded and filled into format
 * strings. The tables hold limits and chosen edge cases, and one test compares thousands of
 * generated amounts with whole-number arithmetic. Two rounding rules live side by side: text
 * output and Currency send halves away from zero, judged by the decimal digits, while Round sends
 * them to the even neighbour.
 */
#include "rtl/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "rtl/Currency.h"
#include "rtl/Decimal.h"
#include "rtl/Exceptions.h"
#include "rtl/Format.h"
#include "rtl/WideString.h"

namespace keelhall {
namespace {

TEST(Numbers, ReadsIntegersUpToTheirLimits) {
  // Leading blanks are accepted, trailing ones are not. Hexadecimal may fill all 32 bits, so
  // $FFFFFFFF is -1, whereas decimal text must fit the signed range.
  const std::pair<const wchar_t*, int> valid[] = {{L"  -5", -5},
                                                  {L"+007", 7},
                                                  {L"$ff", 255},
                                                  {L"0x1F", 31},
                                                  {L"-$10", -16},
                                                  {L"$FFFFFFFF", -1},
                                                  {L"2147483647", INT_MAX},
                                                  {L"-2147483648", INT_MIN}};
  for (const auto& [text, value] : valid) EXPECT_EQ(TryStrToInt(text), value) << text;
  // 4294967297 is 2^32 + 1 and would come out as 1 if the value wrapped.
  for (const wchar_t* text : {L"", L"-", L"$", L"12a", L"1 ", L"1.0", L"$G1", L"--1", L"１", L"2147483648",
                              L"-2147483649", L"4294967297", L"$100000000"}) {
    EXPECT_EQ(TryStrToInt(text), std::nullopt) << text;
  }
  EXPECT_EQ(TryStrToInt64(L"-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(TryStrToInt64(L"9223372036854775808"), std::nullopt);
  EXPECT_THROW(StrToInt("abc"), EConvertError);
}

TEST(Numbers, ReadsFloats) {
  // A number too small for a double reads as 0, but one too large is refused in the list below.
  const std::pair<const wchar_t*, double> valid[] = {{L" 2.675 ", 2.675}, {L"-.5", -0.5},      {L"3.", 3},
                                                     {L"1e3", 1000},      {L"+1.5E-2", 0.015}, {L"0", 0},
                                                     {L"1e-999", 0}};
  for (const auto& [text, value] : valid) EXPECT_EQ(TryStrToFloat(text), value) << text;
  for (const wchar_t* text :
       {L"", L".", L"1,234.5", L"1e", L"1.2.3", L"1 2", L"inf", L"$10", L"1e99999999999"}) {
    EXPECT_EQ(TryStrToFloat(text), std::nullopt) << text;
  }
  EXPECT_EQ(StrToFloat(L"1,5", {.DecimalSeparator = L','}), 1.5);
}

TEST(Numbers, WritesGeneralText) {
  // Fifteen significant digits are written, which hides the binary error of 0.1 + 0.2 and rounds
  // 999999999999999.9 up to 1E15.
  const std::pair<double, const wchar_t*> cases[] = {{0, L"0"},
                                                     {-0.0, L"0"},
                                                     {0.1 + 0.2, L"0.3"},
                                                     {-1200, L"-1200"},
                                                     {1.0 / 3, L"0.333333333333333"},
                                                     {999999999999999, L"999999999999999"},
                                                     {999999999999999.9, L"1E15"},
                                                     {0.00001, L"0.00001"},
                                                     {-1.5e-7, L"-1.5E-7"},
                                                     {NAN, L"NAN"},
                                                     {-INFINITY, L"-INF"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FloatToStr(value), text);
}

TEST(Numbers, FollowsPatterns) {
  // Rounding works on decimal digits, so 1.15 * 0.1 counts as 0.115 and gives 0.12. The section is
  // chosen after rounding: -0.01 becomes 0.0 and takes the third one, and -0.001 loses its minus
  // sign. A carry may lengthen the number or raise the exponent, as 99960 shows with 1.00E+05.
  const std::tuple<const wchar_t*, long double, const wchar_t*> cases[] = {
      {L"0.00", 0, L"0.00"},
      {L"0.00", 0.005, L"0.01"},
      {L"0.00", 0.0049, L"0.00"},
      {L"0.00", -0.001, L"0.00"},
      {L"0.00", 999.995, L"1000.00"},
      {L"0.00", 1.15 * 0.1, L"0.12"},
      {L"0.00", 2.6749999999999, L"2.67"},
      {L"0.00", 99999999999999.98, L"99999999999999.98"},
      {L"0.00", 123456789012.3446, L"123456789012.34"},
      {L"0.00", 1234567890123.005, L"1234567890123.01"},
      {L"0.00", 900000000000000.21L, L"900000000000000.21"},
      {L"0.00", 900000000000000.2, L"900000000000000.20"},
      {L"0.0000", 7804810387245.347, L"7804810387245.3470"},
      {L"0.00", 1234567890123456.785L, L"1234567890123456.79"},
      {L"0.00000000000000000000", 0.1, L"0.10000000000000000000"},
      {L"0.00##", 1.5, L"1.50"},
      {L"0.00##", 1.23456, L"1.2346"},
      {L"#.00", -0.5, L"-.50"},
      {L"#.", 0.4, L""},
      {L"#.", 12.5, L"13"},
      {L"#,##0.00", -1234567.891, L"-1,234,567.89"},
      {L"#,##0", 999.5, L"1,000"},
      {L"000-00", 1234, L"012-34"},
      {L"\"#;\"0元", 5, L"#;5元"},
      {L"0.0;(0.0);nil", -2, L"(2.0)"},
      {L"0.0;(0.0);nil", -0.01, L"nil"},
      {L"0.00E+00", 99960, L"1.00E+05"},
      {L"", 1.5, L"1.5"},
  };
  for (const auto& [pattern, value, text] : cases) EXPECT_EQ(FormatFloat(pattern, value), text) << pattern;
}

TEST(Numbers, ReadsTheSameBitsTwoWays) {
  const TFormatSettings settings{.DecimalSeparator = L'.'};
  // Taken for the double that it equals, as a host's value would be.
  EXPECT_EQ(TNumber(900000000000000.25L).Fixed(2, false, settings), L"900000000000000.20");
  // Doubles of this size are 0.125 apart, so .25 is exact in both types and the value cannot tell
  // where it came from. As a double, 900000000000000.2 already identifies it; Extended makes the
  // further digit count.
  EXPECT_EQ(TNumber::Extended(900000000000000.25L).Fixed(2, false, settings), L"900000000000000.25");
}

// Adding 100 and dropping the first digit pads the cents: 1205 gives 12 and 105, hence "12.05".
// The amount must not be negative, so callers put the minus sign in front themselves.
std::wstring CentsText(int64_t cents) {
  return std::to_wstring(cents / 100) + L'.' + std::to_wstring(cents % 100 + 100).substr(1);
}

// Whole-number arithmetic is the reference: typed thousandths, and an amount times a rate in per cent.
TEST(Numbers, RoundsMoneyAsDecimalArithmeticDoes) {
  // A fixed seed, so a failure comes back with the same values on the next run.
  std::mt19937_64 random(1);
  for (int i = 0; i < 20000; ++i) {
    // The upper limit steps from 10^2 to 10^15 thousandths, so small and large amounts both get
    // their share.
    const int64_t thousandths = random() % static_cast<int64_t>(std::pow(10, 2 + i % 14));
    const double typed = thousandths / 1000.0;
    ASSERT_EQ(FormatFloat(L"0.00", typed), CentsText((thousandths + 5) / 10)) << thousandths;
    // Subtracting 1 keeps the value away from zero, so the minus sign is always due. With 5
    // thousandths it is -1.005, and (5 + 1005) / 10 = 101 gives -1.01.
    ASSERT_EQ(WideFormat(L"%.2f", -typed - 1), L'-' + CentsText((thousandths + 1005) / 10)) << thousandths;

    const int64_t cents = thousandths % 1'000'000'000'000;
    const int64_t rate = 5 * (i % 9 + 1);
    // Cents times per cent are hundredths of a cent, and 50 rounds halves up: 115 cents at 10 per
    // cent give (1150 + 50) / 100 = 12. Cents stay below 10^12, so the product fits in 64 bits.
    ASSERT_EQ(FormatFloat(L"0.00", cents / 100.0 * (rate / 100.0)), CentsText((cents * rate + 50) / 100))
        << cents << " at " << rate;
  }
}

TEST(Numbers, RoundSendsHalvesToEven) {
  const std::pair<long double, int64_t> cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {-3.5, -4}, {2.51, 3}, {0x1p63L - 1, INT64_MAX}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(Round(value), rounded);
  EXPECT_THROW(Round(0x1p63L), ERangeError);
  EXPECT_THROW(Round(NAN), ERangeError);
}

TEST(Currency, KeepsEveryDigitOfItsRange) {
  for (const wchar_t* text :
       {L"922337203685477.5807", L"-922337203685477.5808", L"0.0001", L"1234.5", L"0"}) {
    const Currency amount = StrToCurr(text);
    EXPECT_EQ(CurrToStr(amount), text);
    // The extremes use the full 64 bits as well, so ToFloat has to return more precision than a
    // double holds.
    EXPECT_EQ(Currency::FromFloat(amount.ToFloat()), amount) << text;
  }
  // Half a unit, rounded away from zero.
  EXPECT_EQ(StrToCurr(L"-0.00005").Units(), -1);
  EXPECT_EQ(Currency::FromFloat(1.00005).Units(), 10001);
  EXPECT_EQ(FormatCurr(L"0.00", StrToCurr(L"900000000000000.0049")), L"900000000000000.00");
  EXPECT_THROW(StrToCurr(L"922337203685477.5808"), EConvertError);
  EXPECT_THROW(Currency::FromFloat(1e15), ERangeError);
  EXPECT_THROW(Currency::FromFloat(NAN), ERangeError);
}

TEST(Format, FillsPlaceholders) {
  // An explicit index also moves the place from which the next placeholder counts: after %0:d, %S
  // takes argument 1 again.
  EXPECT_EQ(WideFormat(L"%1:s %0:d %S 100%%", 17, WideString(L"税")), L"税 17 税 100%");
  EXPECT_EQ(WideFormat(L"%%%.2x %x %u", 0xE, -1, -1), L"%0E FFFFFFFF 4294967295");
  // Each asterisk uses up an argument, here 6 for the width and 1 for the precision, before the
  // value 0.25 is taken.
  EXPECT_EQ(WideFormat(L"[%5d|%-5d|%.3d|%*.*f]", 42, 42, -7, 6, 1, 0.25), L"[   42|42   |-007|   0.3]");
  EXPECT_EQ(WideFormat(L"%d %d", INT64_MIN, UINT32_MAX), L"-9223372036854775808 4294967295");
  // 8.5 becomes 9 here, while Round would give 8. For %e the precision counts all digits, not just
  // those after the point.
  EXPECT_EQ(WideFormat(L"%.0f %f %n %g %.3e", 8.5, 1.005, 1234.5, 0.5, 12345.0),
            L"9 1.01 1,234.50 0.5 1.23E+004");
  // Inserted text is not scanned again, so a "%s" that comes in as an argument stays as it is.
  EXPECT_EQ(WideFormat(L"%.2s%s%s", std::wstring(L"abc"), L'%', L"%s"), L"ab%%s");
  // The narrow version works in GBK bytes and converts the wide argument to them.
  EXPECT_EQ(Format("\xD6\xD0%s%s", "\xCE\xC4", L"税"), "\xD6\xD0\xCE\xC4\xCB\xB0");
}

TEST(Format, RefusesArgumentsThatDoNotFit) {
  // With the single argument 1, these fail for a wrong type, a missing argument, an unknown letter
  // or an unfinished placeholder.
  for (const wchar_t* format : {L"%s", L"%f", L"%d %d", L"%9:d", L"%q", L"%5", L"100%"}) {
    EXPECT_THROW(WideFormat(format, 1), EConvertError) << format;
  }
}

}  // namespace
}  // namespace keelhall
