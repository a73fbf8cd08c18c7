/*
 * Writes a TDateTime as text by walking a format from left to right. TDateWriter decodes the value
 * once, and Write then turns each quoted run, sign, run of equal letters or single character into
 * text. Field calls Write again for letters that stand for one of the settings' own formats. The
 * public functions are thin calls with a fixed or given format.
 */
#include <algorithm>

#include "rtl/DateTime.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

bool IsQuote(wchar_t c) { return c == L'"' || c == L'\''; }

// The length of the morning or afternoon sign at the front of `format`, or 0.
size_t SignLength(std::wstring_view format) {
  for (std::wstring_view sign : {L"am/pm", L"a/p", L"ampm"}) {
    if (SameText(format.substr(0, sign.size()), sign)) return sign.size();
  }
  return 0;
}

// Looks through the whole format in advance, because an hour is usually written before the sign
// that makes it a twelve-hour one. Quoted text doesn't count.
bool HasSign(std::wstring_view format) {
  wchar_t quote = 0;
  for (; !format.empty(); format.remove_prefix(1)) {
    if (quote) {
      if (format.front() == quote) quote = 0;
    } else if (IsQuote(format.front())) {
      quote = format.front();
    } else if (SignLength(format) > 0) {
      return true;
    }
  }
  return false;
}

class TDateWriter {
 public:
  // Raises EConvertError for a value out of range. The settings are held by reference and must
  // outlive the writer.
  TDateWriter(TDateTime value, const TFormatSettings& settings)
      : stamp_(DateTimeToTimeStamp(value)),
        date_(DecodeDate(value)),
        time_(DecodeTime(value)),
        settings_(settings) {}

  std::wstring Write(std::wstring_view format, int depth = 0) const {
    // The settings' formats may name one another in a circle.
    constexpr int kMaxDepth = 2;
    std::wstring text;
    // Two levels are just what "c" needs: it expands to "ddddd tt" at depth 1, and that to the
    // settings' formats at depth 2. Anything deeper yields no text.
    if (depth > kMaxDepth) return text;

    // Decided for each format by itself: a sign in the outer format doesn't affect the hours of a
    // nested one.
    const bool twelve_hours = HasSign(format);
    wchar_t last_letter = 0;
    while (!format.empty()) {
      const wchar_t c = format.front();
      const wchar_t letter = AsciiUpper(c);
      size_t length = 1;
      if (IsQuote(c)) {
        // Without a closing quote, the rest of the format is copied.
        const size_t end = std::min(format.find(c, 1), format.size());
        text += format.substr(1, end - 1);
        length = std::min(end + 1, format.size());
      } else if (const size_t sign = SignLength(format)) {
        // Must come before the letters, or the "m" in "am/pm" would be written as a month.
        length = sign;
        text += Sign(format.substr(0, sign));
      } else if (std::wstring_view(L"YMDHNSZTC").find(letter) != std::wstring_view::npos) {
        while (length < format.size() && AsciiUpper(format[length]) == letter) ++length;
        // Separators and signs leave last_letter alone, so the "mm" in "hh:mm" is minutes. It is
        // then stored as N, so in "hh:mm mm" the second one is the month.
        last_letter = letter == L'M' && last_letter == L'H' ? L'N' : letter;
        text += Field(last_letter, length, twelve_hours, depth);
      } else if (c == L'/') {
        text += settings_.DateSeparator;
      } else if (c == L':') {
        text += settings_.TimeSeparator;
      } else {
        text += c;
      }
      format.remove_prefix(length);
    }
    return text;
  }

 private:
  static std::wstring Padded(int value, size_t digits) {
    std::wstring text = std::to_wstring(value);
    // Pads but doesn't cut: 45 with one digit stays "45".
    return text.insert(0, digits - std::min(digits, text.size()), L'0');
  }

  std::wstring_view Sign(std::wstring_view picture) const {
    const bool morning = time_.Hour < 12;
    const size_t slash = picture.find(L'/');
    // "ampm" takes the settings' strings; the other two use their own halves as typed, so "A/P"
    // gives "A" or "P".
    if (slash == picture.npos) return morning ? settings_.TimeAMString : settings_.TimePMString;
    return morning ? picture.substr(0, slash) : picture.substr(slash + 1);
  }

  std::wstring Field(wchar_t letter, size_t count, bool twelve_hours, int depth) const {
    const size_t digits = std::min<size_t>(count, 2);
    // Sunday is 0. Adding 13 keeps the sum positive for early dates: day 0 gives 6, Saturday, and
    // day -1 gives 12 % 7 = 5, Friday.
    const int weekday = (stamp_.Days % 7 + 13) % 7;  // day 0 was a Saturday
    switch (letter) {
      case L'Y':
        return count <= 2 ? Padded(date_.Year % 100, 2) : Padded(date_.Year, 4);
      case L'M':
        if (count <= 2) return Padded(date_.Month, digits);
        return (count == 3 ? settings_.ShortMonthNames : settings_.LongMonthNames)[date_.Month - 1];
      case L'D':
        if (count <= 2) return Padded(date_.Day, digits);
        if (count <= 4) return (count == 3 ? settings_.ShortDayNames : settings_.LongDayNames)[weekday];
        return Write(count == 5 ? settings_.ShortDateFormat : settings_.LongDateFormat, depth + 1);
      case L'H':
        // Hour 0 becomes 12, 12 stays 12 and 13 becomes 1.
        return Padded(twelve_hours ? (time_.Hour + 11) % 12 + 1 : time_.Hour, digits);
      case L'N':
        return Padded(time_.Minute, digits);
      case L'S':
        return Padded(time_.Second, digits);
      case L'Z':
        // 7 milliseconds are "7" for z, and "007" for zz or more.
        return Padded(time_.MilliSecond, count == 1 ? 1 : 3);
      case L'T':
        return Write(count == 1 ? settings_.ShortTimeFormat : settings_.LongTimeFormat, depth + 1);
      default:
        // This is the letter C. The time is left out during the whole first second after midnight,
        // not just at 0.
        return Write(stamp_.MSecs < 1000 ? L"ddddd" : L"ddddd tt", depth + 1);
    }
  }

  TTimeStamp stamp_;
  TDateParts date_;
  TTimeParts time_;
  const TFormatSettings& settings_;
};

}  // namespace

std::wstring FormatDateTime(std::wstring_view format, TDateTime value, const TFormatSettings& settings) {
  return TDateWriter(value, settings).Write(format.empty() ? L"c" : format);
}

std::wstring DateToStr(TDateTime value, const TFormatSettings& settings) {
  return FormatDateTime(L"ddddd", value, settings);
}

std::wstring TimeToStr(TDateTime value, const TFormatSettings& settings) {
  return FormatDateTime(L"tt", value, settings);
}

std::wstring DateTimeToStr(TDateTime value, const TFormatSettings& settings) {
  return FormatDateTime(L"c", value, settings);
}

}  // namespace keelhall
