/*
 * Checks through funcs_ how amounts are rounded and written: with separators, as capital numerals
 * and with two, four or six places. The common thread is that a double stands for the shortest
 * decimal that yields it, and that halves of that decimal go away from zero. Expected texts come
 * from literals, from an integer calculation in ExpectedByKind and from a table on disk. The loops
 * over random amounts use fixed seeds, so a failure comes back on the next run, and they print a
 * few failures but count them all.
 */
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "BaseFuncsTest.h"
#include "rtl/Files.h"
#include "rtl/FormatSettings.h"
#include "support/TestFolders.h"

namespace keelhall {
namespace {

using AmountsTest = TBaseFuncsTest;

TEST_F(AmountsTest, ThousandsAreSeparatedAlikeInEveryLocale) {
  // The reverse of the expected output: a formatter that followed these settings would write
  // -1.234.567,89.
  FormatSettings().DecimalSeparator = L',';
  FormatSettings().ThousandSeparator = L'.';
  EXPECT_EQ(funcs_->FormatAmount(-1234567.891, false), L"-1,234,567.89");
  EXPECT_EQ(funcs_->FormatAmount(999.5, true), L"999.500");
  // Rounding comes before grouping: the carry to 1000.00 creates a thousands group that 999.995
  // did not have.
  EXPECT_EQ(funcs_->FormatAmount(999.995, false), L"1,000.00");
  // As a double, 2.675 lies slightly below the half, so rounding its binary value would give 2.67.
  EXPECT_EQ(funcs_->FormatAmount(2.675, false), L"2.68");
  EXPECT_EQ(funcs_->FormatAmount(0, false), L"0.00");
  // The minus survives although the digits are all zero; FormatFloatByType is expected to drop it,
  // as ExpectedByKind shows.
  EXPECT_EQ(funcs_->FormatAmount(-0.001, false), L"-0.00");
  // Needs the L: doubles of this size lie 0.25 apart, so .78 would have become .75 before the
  // call.
  EXPECT_EQ(funcs_->FormatAmount(1234567890123456.78L, false), L"1,234,567,890,123,456.78");
  EXPECT_EQ(funcs_->AmountToChinese(1000.5), L"壹仟元零伍角整");
  // The settings are global, so they are put back for the tests that run afterwards in the same
  // process.
  FormatSettings() = TFormatSettings::FromUserLocale();
}

TEST_F(AmountsTest, CapitalNumerals) {
  // Less than one cent counts as zero, so -0.009 gives 零 with no sign, while 0.995 and 1.005 do
  // round up, to 1.00 and 1.01. 零 stands before 角 when the yuan end in a zero, as in 10.5 but not
  // in 11.55, and 整 closes an amount without 分. Numerals reach up to 10^11; one cent more, and the
  // amount comes out in grouped digits. Not-a-number gives an empty text.
  const std::pair<long double, const wchar_t*> cases[] = {
      {0, L"零"},
      {-0.009, L"零"},
      {0.01, L"壹分"},
      {0.01L, L"壹分"},
      {0.5, L"伍角整"},
      {-0.55, L"负伍角伍分"},
      {0.995, L"壹元整"},
      {1.005, L"壹元零壹分"},
      {10.5, L"壹拾元零伍角整"},
      {10.05, L"壹拾元零伍分"},
      {11.55, L"壹拾壹元伍角伍分"},
      {-3, L"负叁元整"},
      {105, L"壹佰零伍元整"},
      {10010, L"壹万零壹拾元整"},
      {100000, L"壹拾万元整"},
      {1001000, L"壹佰万壹仟元整"},
      {100001000, L"壹亿壹仟元整"},
      {1000100001, L"壹拾亿零壹拾万零壹元整"},
      {98765432109.87, L"玖佰捌拾柒亿陆仟伍佰肆拾叁万贰仟壹佰零玖元捌角柒分"},
      {1e11, L"壹仟亿元整"},
      {100000000000.01, L"100,000,000,000.01"},
      {-2e11, L"-200,000,000,000.00"},
      {NAN, L""},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(funcs_->AmountToChinese(value), text);
}

TEST_F(AmountsTest, HalvesRoundAwayFromZero) {
  EXPECT_EQ(funcs_->RoundFloat(2, 3.14159), 3.14);
  // The double 1.005 is slightly less than the half, so multiplying by 100 and rounding the exact
  // product would give 1.00.
  EXPECT_EQ(funcs_->RoundFloat(2, 1.005), 1.01);
  // A computed value, not a typed one, has to be taken for 0.115 as well.
  EXPECT_EQ(funcs_->RoundFloat(2, 1.15 * 0.1), 0.12);
  EXPECT_EQ(funcs_->RoundFloat(2, -2.5), -2.5);
  EXPECT_EQ(funcs_->RoundFloat(0, -2.5), -3);
  EXPECT_EQ(funcs_->RoundFloat(0, 0.4), 0);
  // Negative places count as none: rounding to tens would have given 10.
  EXPECT_EQ(funcs_->RoundFloat(-1, 14.5), 15);
  // More places than the value has leave it as it is, and the huge count must not overflow on the
  // way.
  EXPECT_EQ(funcs_->RoundFloat(INT_MAX, 0.1), 0.1);
  EXPECT_THROW(funcs_->RoundFloat(2, INFINITY), EConvertError);
}

// A typed amount already has the places asked for, however many digits come before them.
TEST_F(AmountsTest, RoundingKeepsThePlacesOfALargeTypedAmount) {
  EXPECT_EQ(funcs_->RoundFloat(2, 32621759097840.57), 32621759097840.57);
  // The largest double with a half, just below 2^52; the result is 2^52 itself.
  EXPECT_EQ(funcs_->RoundFloat(0, 4503599627370495.5), 4503599627370496);
  EXPECT_EQ(funcs_->RoundFloat(1, 32621759097840.57), 32621759097840.6);
  std::mt19937_64 random(20261230);
  int changed = 0;
  for (int i = 0; i < 300; ++i) {
    // From 10^14 to just below 10^17 cents, so the amounts have 15 to 17 significant digits, about
    // as many as a double can carry.
    const int64_t cents = static_cast<int64_t>(random() % 99'900'000'000'000'000 + 100'000'000'000'000);
    // Adding 100 and cutting the first digit keeps the leading zero of the cents: 5 becomes 105
    // and then 05.
    const std::string typed = std::to_string(cents / 100) + '.' + std::to_string(100 + cents % 100).substr(1);
    double value = 0;
    std::from_chars(typed.data(), typed.data() + typed.size(), value);
    if (funcs_->RoundFloat(2, value) != value && ++changed <= 3) ADD_FAILURE() << typed;
  }
  EXPECT_EQ(changed, 0);
}

// An 80-bit amount that equals a double can't be told from a widened double, and is read as its shortest
// decimal; one between two doubles keeps its own digits.
TEST_F(AmountsTest, AnAmountThatEqualsADoubleIsReadAsItsShortestDecimal) {
  // Doubles lie 0.125 apart here, so .75 is one of them and its shortest decimal is
  // 876440797878037.8. The .70 below falls between .625 and .75, so it is no double and keeps its
  // digits.
  EXPECT_EQ(funcs_->FormatAmount(876440797878037.75L, false), L"876,440,797,878,037.80");
  EXPECT_EQ(funcs_->FormatAmount(876440797878037.70L, false), L"876,440,797,878,037.70");
}

// The shortest decimal holds up to the largest double: no digits beyond its seventeenth.
TEST_F(AmountsTest, TheLargestDoublesAreWrittenAsTheirShortestDecimal) {
  // The seventeen digits of 1.7976931348623157e308 followed by zeros, 309 digits in all; the exact
  // binary value would go on with other digits.
  const std::wstring max = L"179769313486231570" + std::wstring(291, L'0');
  EXPECT_EQ(funcs_->FormatFloatByType(DBL_MAX, 2), max + L".00");
  // Kinds 4 and 6 drop trailing zeros but keep two places, hence .00 here too.
  EXPECT_EQ(funcs_->FormatFloatByType(-DBL_MAX, 4), L'-' + max + L".00");
  EXPECT_EQ(funcs_->FormatFloatByType(DBL_MAX, 6), max + L".00");
  EXPECT_EQ(funcs_->FormatFloatByType(1e308, 2), L'1' + std::wstring(308, L'0') + L".00");
  EXPECT_EQ(funcs_->FormatAmount(DBL_MAX, false).str().substr(0, 24), L"179,769,313,486,231,570,");
  EXPECT_EQ(funcs_->FormatAmount(DBL_MAX, false).str().substr(24, 8), L"000,000,");
  EXPECT_EQ(funcs_->FormatQuoted(L"%.0f", std::vector<TFormatArg>{DBL_MAX}, L":p"), max);
}

TEST_F(AmountsTest, FormatsByKind) {
  // 2.344995 guards against rounding in two steps: by way of 2.345 it would end as 2.35. Kind 3
  // isn't padded to two places, so 0.1 stays 0.1.
  const struct {
    double value;
    int kind;
    const wchar_t* text;
  } cases[] = {
      {2.345, 2, L"2.35"},        {-2.345, 2, L"-2.35"},       {1.005, 2, L"1.01"},
      {2.344995, 2, L"2.34"},     {1.5, 4, L"1.50"},           {0.12344, 4, L"0.1234"},
      {1.00004, 4, L"1.00"},      {1.234545, 4, L"1.2345"},    {-1.234555, 4, L"-1.2346"},
      {1.123456, 6, L"1.123456"}, {0.1234564, 6, L"0.123456"}, {0.1234565, 6, L"0.123457"},
      {0.1, 3, L"0.1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(funcs_->FormatFloatByType(c.value, c.kind).str(), c.text) << c.value << " kind " << c.kind;
  }
}

// Kind 2, 4 or 6 of the decimal units / 10^7, rounded half away from zero in integers.
std::wstring ExpectedByKind(int64_t units, int kind) {
  // The step is the last place written, in units of 10^-7. For -12345550 and kind 4 it is 1000:
  // (12345550 + 500) / 1000 is 12346, which becomes -1.2346.
  const int64_t step = kind == 2 ? 100'000 : kind == 4 ? 1'000 : 10;
  const int64_t rounded = (std::abs(units) + step / 2) / step;
  std::wstring text = std::to_wstring(rounded);
  // Pads until one digit stands before the point: 5 with kind 2 becomes 005 and then 0.05.
  if (std::ssize(text) <= kind) text.insert(0, kind + 1 - text.size(), L'0');
  text.insert(text.size() - kind, L".");
  while (text.size() - text.find(L'.') > 3 && text.back() == L'0') text.pop_back();
  // No minus when nothing is left after rounding: -4 units with kind 6 give 0.00.
  return (units < 0 && rounded != 0 ? L"-" : L"") + text;
}

TEST_F(AmountsTest, FormatsByKindAsTheDecimalThatWasMeant) {
  // Below, at and above the half of the last place written, and anywhere in between.
  std::mt19937_64 random(20240315);
  int wrong = 0;
  for (const int kind : {2, 4, 6}) {
    const int64_t step = kind == 2 ? 100'000 : kind == 4 ? 1'000 : 10;
    for (int i = 0; i < 4'000; ++i) {
      const int64_t offsets[] = {step / 2 - 1, step / 2, step * 4 / 10,
                                 static_cast<int64_t>(random() % step)};
      // The sign changes every four cases, while the offset changes with each, so every offset
      // meets both signs.
      const int64_t whole = static_cast<int64_t>(random() % 10'000'000) * (i / 4 % 2 ? -1 : 1);
      // The offset is added in the direction of the sign, so a half stays a half in magnitude for
      // negative amounts.
      const int64_t units = whole * step + (whole < 0 ? -1 : 1) * offsets[i % 4];
      // Both operands are exact as doubles, so the quotient is the double nearest to the decimal,
      // the same one that typing it would give.
      const std::wstring text = funcs_->FormatFloatByType(static_cast<double>(units) / 1e7, kind).str();
      if (text != ExpectedByKind(units, kind) && ++wrong <= 5) {
        ADD_FAILURE() << units << "e-7 kind " << kind << ": " << ToUtf8(text);
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Typed amounts whose places reach past a double's 15 to 17 significant digits. The table gives each as
// Python's repr of the double, with the text of Decimal(repr(x)) rounded half away from zero; the script
// beside it made the table.
TEST_F(AmountsTest, PlacesPastADoublesPrecisionComeFromTheDecimalThatWasMeant) {
  // Doubles near 7.8e12 lie about 0.001 apart, so a fourth place taken from the binary value would
  // show digits that nobody typed.
  EXPECT_EQ(funcs_->FormatFloatByType(7804810387245.347, 4), L"7804810387245.347");
  EXPECT_EQ(funcs_->FormatFloatByType(658533299079120.6, 2), L"658533299079120.60");
  EXPECT_EQ(funcs_->FormatAmount(-24832510005954.55, true), L"-24,832,510,005,954.550");

  // The keys are the names in the table's first column. The lookup uses at(), so a row with an
  // unknown name throws and isn't passed over.
  const std::map<std::string, std::function<WideString(double)>> operations = {
      {"kind2", [&](double value) { return funcs_->FormatFloatByType(value, 2); }},
      {"kind4", [&](double value) { return funcs_->FormatFloatByType(value, 4); }},
      {"kind6", [&](double value) { return funcs_->FormatFloatByType(value, 6); }},
      {"amount2", [&](double value) { return funcs_->FormatAmount(value, false); }},
      {"amount3", [&](double value) { return funcs_->FormatAmount(value, true); }},
  };
  std::istringstream table(ReadFileBytes(TestDataPath("places-past-a-double.txt").wstring()));
  std::map<std::string, int> wrong;
  int cases = 0;
  for (std::string line; std::getline(table, line);) {
    if (line.starts_with('#')) continue;
    std::string name, typed, text;
    std::istringstream(line) >> name >> typed >> text;
    double value = 0;
    ASSERT_EQ(std::from_chars(typed.data(), typed.data() + typed.size(), value).ec, std::errc()) << line;
    const std::string got = ToUtf8(operations.at(name)(value).str());
    if (got != text && ++wrong[name] <= 2) ADD_FAILURE() << name << " of " << typed << ": " << got;
    ++cases;
  }
  // A table that is missing or cut short would otherwise pass with too few cases.
  EXPECT_EQ(cases, 1200);
  EXPECT_THAT(wrong, IsEmpty());
}

// As a host in another language calls it, which may pass any non-zero byte for True.
int BoolToIntOfByte(IBaseFuncs& funcs, uint8_t b) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
  // Passing b as a bool would turn 255 into 1 before the call; this way the byte itself arrives.
  const auto call = reinterpret_cast<int (IBaseFuncs::*)(uint8_t)>(&IBaseFuncs::BoolToInt);
#pragma GCC diagnostic pop
  return (funcs.*call)(b);
}

TEST_F(AmountsTest, SmallConversions) {
  EXPECT_EQ(funcs_->BoolToStr01(true), L"1");
  EXPECT_EQ(funcs_->BoolToStr01(false), L"0");
  EXPECT_EQ(funcs_->BoolToInt(true), 1);
  EXPECT_EQ(funcs_->BoolToInt(false), 0);
  for (const uint8_t b : {2, 255}) EXPECT_EQ(BoolToIntOfByte(*funcs_, b), 1) << int{b};
  EXPECT_TRUE(funcs_->StrIsOne(L"1"));
  EXPECT_FALSE(funcs_->StrIsOne(L" 1"));
  EXPECT_EQ(funcs_->StrToIntZero(L"-5"), -5);
  // A number with anything after it counts as no number, not as 12. The next value is one more
  // than an int holds and gives 0 instead of wrapping round.
  EXPECT_EQ(funcs_->StrToIntZero(L"12a"), 0);
  EXPECT_EQ(funcs_->StrToIntZero(L"2147483648"), 0);
  const auto [a, b, c] = funcs_->MakeTriple(1, 2, 3);
  EXPECT_EQ(std::tuple(a, b, c), std::tuple(1, 2, 3));
}

}  // namespace
}  // namespace keelhall
