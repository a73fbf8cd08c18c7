#include "basefuncs/Comparisons.h"

#include <algorithm>
#include <string>

#include "rtl/Numbers.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

constexpr std::string_view kDigits = "0123456789";

std::string UpperCaseBytes(std::string_view text) {
  std::string result(text);
  for (size_t i = 0; i < result.size(); i += GbkCharLength(text, i)) result[i] = AsciiUpper(result[i]);
  return result;
}

// By byte value, which puts the common Chinese characters in the order of their pronunciation.
int CompareText(std::string_view a, std::string_view b) {
  return UpperCaseBytes(a).compare(UpperCaseBytes(b));
}

int CompareNumbers(std::string_view a, std::string_view b) { return StrToIntDef(a, 0) - StrToIntDef(b, 0); }

std::string DigitsOf(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return !IsAsciiDigit(c); });
  return digits;
}

size_t TrailingDigitsStart(std::string_view text) { return text.find_last_not_of(kDigits) + 1; }

size_t LeadingDigitsEnd(std::string_view text) {
  return std::min(text.find_first_not_of(kDigits), text.size());
}

std::string Padding(std::string_view text, std::string_view other) {
  return std::string(other.size() - std::min(text.size(), other.size()), '0');
}

}  // namespace

int CompareDigits(std::string_view a, std::string_view b) { return CompareNumbers(DigitsOf(a), DigitsOf(b)); }

int CompareTextThenNumber(std::string_view a, std::string_view b) {
  const size_t a_split = TrailingDigitsStart(a);
  const size_t b_split = TrailingDigitsStart(b);
  const int order = CompareText(a.substr(0, a_split), b.substr(0, b_split));
  return order != 0 ? order : CompareNumbers(a.substr(a_split), b.substr(b_split));
}

int CompareNumberThenText(std::string_view a, std::string_view b) {
  const size_t a_split = LeadingDigitsEnd(a);
  const size_t b_split = LeadingDigitsEnd(b);
  const int order = CompareNumbers(a.substr(0, a_split), b.substr(0, b_split));
  return order != 0 ? order : CompareText(a.substr(a_split), b.substr(b_split));
}

int CompareLeftPadded(std::string_view a, std::string_view b) {
  return CompareText(Padding(a, b).append(a), Padding(b, a).append(b));
}

int CompareRightPadded(std::string_view a, std::string_view b) {
  return CompareText(std::string(a) + Padding(a, b), std::string(b) + Padding(b, a));
}

}  // namespace keelhall
