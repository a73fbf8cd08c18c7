#include "frame/f_DateParsers.h"

#include <string>

#include "frame/f_BusinessIntf.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/Format.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

std::wstring WithDashes(std::wstring_view text) {
  // Counted in bytes: "24年3月15日" has eight characters too.
  const std::string bytes = ToGbk(text);
  if (bytes.size() == 8 && bytes.find_first_of("-/.") == bytes.npos) {
    return FromGbk(bytes.substr(0, 4)) + L'-' + FromGbk(bytes.substr(4, 2)) + L'-' + FromGbk(bytes.substr(6));
  }
  std::wstring dashed = Trim(text);
  for (wchar_t& c : dashed) {
    if (c == L'.' || c == L'/' || c == L'年' || c == L'月') c = L'-';
  }
  return dashed;
}

std::wstring CleanDateText(std::wstring_view text) {
  std::wstring clean;
  int dashes = 0;
  for (const wchar_t c : WithDashes(text)) {
    if (c == L'-' ? ++dashes <= 2 : IsAsciiDigit(c) || c == L' ' || c == L':') clean += c;
  }
  return clean;
}

}  // namespace

TDateTime StrToDateTimeEx(std::wstring_view text) {
  if (const auto value = TryStrToDateTime(text)) return *value;
  const std::wstring clean = CleanDateText(text);
  if (const auto value = TryStrToDateTime(clean, ModuleFormatSettings())) return *value;

  const TFormatSettings locale = TFormatSettings::FromUserLocale();
  try {
    return StrToDateTime(clean, locale);
  } catch (const EConvertError&) {
    DebugLogError(WideFormat(L"%s转为日期失败，当前日期格式：%s", clean, locale.ShortDateFormat));
    throw;
  }
}

TDateTime StrToDateTimeDefEx(std::wstring_view text, TDateTime fallback) {
  if (text.empty()) return fallback;
  if (const auto value = TryStrToDateTime(text)) return *value;
  return TryStrToDateTime(CleanDateText(text), ModuleFormatSettings()).value_or(fallback);
}

}  // namespace keelhall
