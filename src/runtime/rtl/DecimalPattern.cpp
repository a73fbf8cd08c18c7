#include <algorithm>
#include <cstdlib>
#include <vector>

#include "rtl/Decimal.h"

namespace keelhall {
namespace {

// One of the ";"-separated sections of a pattern.
struct TSection {
  enum class TKind { Literal, Digit, Point, Exponent };
  struct TToken {
    TKind kind;
    wchar_t character;
  };

  std::vector<TToken> tokens;
  int whole_places = 0;
  int required_whole = 0;
  int fraction_places = 0;
  int required_fraction = 0;
  bool thousands = false;
  bool has_point = false;
  bool has_exponent = false;
  bool exponent_plus = false;
  size_t exponent_digits = 0;

  void AddDigit(bool required) {
    tokens.push_back({TKind::Digit, 0});
    if (has_point) {
      ++fraction_places;
      if (required) required_fraction = fraction_places;
    } else {
      ++whole_places;
      if (required || required_whole > 0) ++required_whole;
    }
  }
};

std::vector<TSection> ParsePattern(std::wstring_view pattern) {
  using enum TSection::TKind;
  std::vector<TSection> sections(1);
  const auto at = [&](size_t i) { return i < pattern.size() ? pattern[i] : L'\0'; };
  for (size_t i = 0; i < pattern.size(); ++i) {
    TSection& section = sections.back();
    const wchar_t c = pattern[i];
    if (c == L';') {
      sections.emplace_back();
    } else if (c == L'0' || c == L'#') {
      section.AddDigit(c == L'0');
    } else if (c == L',') {
      section.thousands = true;
    } else if (c == L'.') {
      if (!section.has_point) section.tokens.push_back({Point, 0});
      section.has_point = true;
    } else if (c == L'"' || c == L'\'') {
      while (++i < pattern.size() && pattern[i] != c) section.tokens.push_back({Literal, pattern[i]});
    } else if ((c == L'E' || c == L'e') && (at(i + 1) == L'+' || at(i + 1) == L'-')) {
      section.tokens.push_back({Exponent, c});
      section.has_exponent = true;
      section.exponent_plus = pattern[++i] == L'+';
      for (; at(i + 1) == L'0'; ++i) ++section.exponent_digits;
    } else {
      section.tokens.push_back({Literal, c});
    }
  }
  return sections;
}

TDecimal RoundFor(const TSection& section, const TNumber& value) {
  return section.has_exponent ? value.RoundedToDigits(section.whole_places + section.fraction_places)
                              : value.RoundedToPlaces(section.fraction_places);
}

std::wstring ExponentText(const TSection& section, int exponent) {
  std::wstring text = std::to_wstring(std::abs(exponent));
  if (text.size() < section.exponent_digits) text.insert(0, section.exponent_digits - text.size(), L'0');
  if (exponent < 0) return L'-' + text;
  return section.exponent_plus ? L'+' + text : text;
}

// Writes the magnitude of a number that was rounded for `section`.
std::wstring Write(const TSection& section, TDecimal number, const TFormatSettings& settings) {
  int exponent = 0;
  if (section.has_exponent && !number.IsZero()) {
    exponent = number.point - section.whole_places;
    number.point = section.whole_places;
  }
  const int decimals = std::max(number.DigitCount() - number.point, section.required_fraction);

  std::wstring text;
  int whole_left = std::max(number.point, section.required_whole);
  // The first place also takes the digits for which the pattern has no room.
  const auto write_whole = [&](int places_behind) {
    for (; whole_left > places_behind; --whole_left) {
      text += number.DigitAt(number.point - whole_left);
      if (section.thousands && whole_left > 1 && whole_left % 3 == 1) text += settings.ThousandSeparator;
    }
  };

  int place = -section.whole_places;  // the first decimal is place 0
  for (const TSection::TToken& token : section.tokens) {
    switch (token.kind) {
      case TSection::TKind::Literal:
        text += token.character;
        break;
      case TSection::TKind::Digit:
        if (place < 0) {
          write_whole(-place - 1);
        } else if (place < decimals) {
          text += number.DigitAt(number.point + place);
        }
        ++place;
        break;
      case TSection::TKind::Point:
        write_whole(0);
        if (decimals > 0) text += settings.DecimalSeparator;
        break;
      case TSection::TKind::Exponent:
        text += token.character + ExponentText(section, exponent);
        break;
    }
  }
  return text;
}

}  // namespace

std::wstring TNumber::ByPattern(std::wstring_view pattern, const TFormatSettings& settings) const {
  std::vector<TSection> sections = ParsePattern(pattern);
  sections.resize(3);
  const TSection& positive = sections[0];
  const TSection& negative = sections[1];
  const TSection& zero = sections[2];
  if (positive.tokens.empty() || !NonFiniteText().empty()) return General(kGeneralDigits, settings);

  const bool own_sign = !negative.tokens.empty() && Unrounded().negative;
  const TSection& section = own_sign ? negative : positive;
  const TDecimal number = RoundFor(section, *this);
  if (number.IsZero()) return Write(zero.tokens.empty() ? positive : zero, number, settings);
  return (number.negative && !own_sign ? L"-" : L"") + Write(section, number, settings);
}

}  // namespace keelhall
