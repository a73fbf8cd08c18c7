// Numbers read from text, written as text and rounded.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rtl/FormatSettings.h"

namespace keelhall {

// An integer is leading blanks, an optional sign, and decimal digits or "$" (or "0x") and hexadecimal ones.
// Hexadecimal text gives the bit pattern: "$FFFFFFFF" is -1. StrTo... raises EConvertError.
std::optional<int> TryStrToInt(std::wstring_view text);
std::optional<int> TryStrToInt(std::string_view text);
std::optional<int64_t> TryStrToInt64(std::wstring_view text);
int StrToInt(std::wstring_view text);
int StrToInt(std::string_view text);
int StrToIntDef(std::wstring_view text, int fallback);
int StrToIntDef(std::string_view text, int fallback);

// Upper-case digits, padded with zeros to at least `digits`.
std::wstring IntToHex(uint64_t value, int digits);

// A float is an optional sign, digits with an optional decimal separator, and an optional exponent, with
// blanks allowed around it. The result is the double nearest to the text.
std::optional<double> TryStrToFloat(std::wstring_view text,
                                    const TFormatSettings& settings = FormatSettings());
double StrToFloat(std::wstring_view text, const TFormatSettings& settings = FormatSettings());
// The same with the 18 digits of an 80-bit float.
std::optional<long double> TryStrToExtended(std::wstring_view text);

// The shortest text with up to 15 significant digits; "1E20" and "1E-7" where fixed notation won't do.
std::wstring FloatToStr(long double value, const TFormatSettings& settings = FormatSettings());

// Writes `value` by a pattern: "0" is a digit, "#" a digit only where significant, "." the decimal separator,
// "," asks for thousands separators, "E+00" for an exponent; quoted and other text is copied. ";" separates
// the patterns for positive, negative and zero values. A value that rounds to zero has no minus sign.
//
// The value is rounded half away from zero as the decimal that it stands for (see TDecimal), so 2.675 gives
// "2.68" although the nearest double lies just below it.
std::wstring FormatFloat(std::wstring_view pattern, long double value,
                         const TFormatSettings& settings = FormatSettings());

// The nearest integer, halves going to the even one. Raises ERangeError beyond 64 bits.
int64_t Round(long double value);

}  // namespace keelhall
