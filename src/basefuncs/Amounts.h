// Money amounts and other numbers as the forms show them. The decimal point is "." in every locale.
#pragma once

#include <string>

namespace keelhall {

// With thousands separators. The sign is that of `value`, even if it rounds to zero.
std::wstring FormatAmount(long double value, bool three_decimals);

// In Chinese capital numerals; beyond 1e11, as FormatAmount.
std::wstring AmountToChinese(long double value);

// Half away from zero.
double RoundFloat(int decimals, double value);

// Kinds 2, 4 and 6 give two to that many decimals, rounded half away from zero as the decimal that `value`
// stands for (2.345 gives 2.35); any other the general text.
std::wstring FormatFloatByType(double value, int kind);

}  // namespace keelhall
