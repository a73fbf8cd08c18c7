// Lenient readers of the many ways in which people and files write a date: in the user's own format, or as
// "20240315", "2024.03.15", "2024/3/15" or "2024年3月15日", with or without a time.
#pragma once

#include <string_view>

#include "rtl/Types.h"

namespace keelhall {

// Logs an unreadable text and raises EConvertError.
TDateTime StrToDateTimeEx(std::wstring_view text);

// Neither drops the part of the value that its name leaves out.
inline TDateTime StrToDateEx(std::wstring_view text) { return StrToDateTimeEx(text); }
inline TDateTime StrToTimeEx(std::wstring_view text) { return StrToDateTimeEx(text); }

// Answers `fallback` for an empty or unreadable text, and logs nothing.
TDateTime StrToDateTimeDefEx(std::wstring_view text, TDateTime fallback);

}  // namespace keelhall
