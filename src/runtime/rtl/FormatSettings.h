// A locale's conventions for numbers, dates and times.
#pragma once

#include <array>
#include <string>

namespace keelhall {

// A default-constructed record is the same on every machine. Date and time formats use the letters of
// FormatDateTime.
struct TFormatSettings {
  // The settings of the user's default locale, read afresh.
  static TFormatSettings FromUserLocale();

  wchar_t DecimalSeparator = L'.';
  wchar_t ThousandSeparator = L',';
  wchar_t DateSeparator = L'-';
  wchar_t TimeSeparator = L':';
  std::wstring ShortDateFormat = L"yyyy-mm-dd";
  std::wstring LongDateFormat = L"yyyy-mm-dd";
  std::wstring ShortTimeFormat = L"hh:nn";
  std::wstring LongTimeFormat = L"hh:nn:ss";
  std::wstring TimeAMString = L"AM";
  std::wstring TimePMString = L"PM";
  std::array<std::wstring, 12> ShortMonthNames = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                                  L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
  std::array<std::wstring, 12> LongMonthNames = {L"January",   L"February", L"March",    L"April",
                                                 L"May",       L"June",     L"July",     L"August",
                                                 L"September", L"October",  L"November", L"December"};
  // Sunday first.
  std::array<std::wstring, 7> ShortDayNames = {L"Sun", L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat"};
  std::array<std::wstring, 7> LongDayNames = {L"Sunday",   L"Monday", L"Tuesday", L"Wednesday",
                                              L"Thursday", L"Friday", L"Saturday"};
};

// The process's current settings: the user's until the host changes them.
TFormatSettings& FormatSettings();

}  // namespace keelhall
