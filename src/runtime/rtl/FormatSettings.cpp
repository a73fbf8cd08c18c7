#include "rtl/FormatSettings.h"

#include "rtl/Win32.h"

namespace keelhall {
namespace {

// A setting that the system can't supply keeps its default.
void Read(LCTYPE type, std::wstring& setting) {
  std::array<wchar_t, 128> buffer;
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer.data(), buffer.size()) > 0) setting = buffer.data();
}

void Read(LCTYPE type, wchar_t& setting) {
  std::wstring text;
  Read(type, text);
  if (!text.empty()) setting = text.front();
}

}  // namespace

TFormatSettings TFormatSettings::FromUserLocale() {
  TFormatSettings settings;
  Read(LOCALE_SDECIMAL, settings.DecimalSeparator);
  Read(LOCALE_STHOUSAND, settings.ThousandSeparator);
  Read(LOCALE_SDATE, settings.DateSeparator);
  Read(LOCALE_STIME, settings.TimeSeparator);
  Read(LOCALE_SSHORTDATE, settings.ShortDateFormat);
  Read(LOCALE_SLONGDATE, settings.LongDateFormat);
  Read(LOCALE_S1159, settings.TimeAMString);
  Read(LOCALE_S2359, settings.TimePMString);
  for (int month = 0; month < 12; ++month) {
    Read(LOCALE_SABBREVMONTHNAME1 + month, settings.ShortMonthNames[month]);
    Read(LOCALE_SMONTHNAME1 + month, settings.LongMonthNames[month]);
  }
  for (int day = 0; day < 7; ++day) {
    const int from_monday = (day + 6) % 7;
    Read(LOCALE_SABBREVDAYNAME1 + from_monday, settings.ShortDayNames[day]);
    Read(LOCALE_SDAYNAME1 + from_monday, settings.LongDayNames[day]);
  }

  // The system's time pictures use other letters than ours, so ours are put together from its choices.
  std::wstring picture = L"HH:mm:ss";
  Read(LOCALE_STIMEFORMAT, picture);
  const bool padded = picture.find(L"HH") != picture.npos || picture.find(L"hh") != picture.npos;
  const bool twelve_hours = picture.find(L'h') != picture.npos;
  const bool sign_first = picture.starts_with(L't');
  const std::wstring front =
      std::wstring(twelve_hours && sign_first ? L"ampm " : L"") + (padded ? L"hh" : L"h");
  const wchar_t* back = twelve_hours && !sign_first ? L" ampm" : L"";
  settings.ShortTimeFormat = front + L":nn" + back;
  settings.LongTimeFormat = front + L":nn:ss" + back;
  return settings;
}

TFormatSettings& FormatSettings() {
  static TFormatSettings settings = TFormatSettings::FromUserLocale();
  return settings;
}

}  // namespace keelhall
