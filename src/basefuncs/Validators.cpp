#include "basefuncs/Validators.h"

#include <algorithm>

#include "rtl/Text.h"

namespace keelhall {
namespace {

bool IsAsciiAlnum(int c) { return IsAsciiDigit(c) || IsAsciiLetter(c); }

bool IsMailbox(std::wstring_view name) {
  if (name.empty() || name.front() == L'-' || name.front() == L'_') return false;
  return std::ranges::all_of(
      name, [](wchar_t c) { return IsAsciiAlnum(c) || c == L'-' || c == L'.' || c == L'_'; });
}

bool IsDomain(std::wstring_view domain) {
  const auto has = [&](std::wstring_view part) { return domain.find(part) != domain.npos; };
  return has(L".") && !has(L"..") && !has(L"@") && domain.front() != L'.' && domain.back() != L'.';
}

}  // namespace

bool IsDigits(std::string_view text) { return std::ranges::all_of(text, IsAsciiDigit); }

bool IsAlnum(std::string_view text) { return std::ranges::all_of(text, IsAsciiAlnum); }

bool IsValidEmail(std::string_view text) {
  if (text.empty()) return true;
  // "@" can be the second byte of a character.
  const std::wstring address = FromGbk(text);
  const size_t at = address.find(L'@');
  return at != address.npos && IsMailbox(address.substr(0, at)) && IsDomain(address.substr(at + 1));
}

bool IsMixedAlnum(std::string_view text) {
  return IsAlnum(text) && std::ranges::any_of(text, IsAsciiDigit) && std::ranges::any_of(text, IsAsciiLetter);
}

bool IsNumberText(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789-.Xx") == text.npos;
}

bool IsCodeText(std::string_view text) {
  return !text.empty() &&
         std::ranges::all_of(text, [](char c) { return IsAsciiAlnum(c) || c == '-' || c == '_'; });
}

// The scan goes by pairs of bytes, so it lets any one byte pass in front of a Chinese character. Stored names
// may owe their acceptance to that.
bool IsAlnumOrHanzi(std::string_view text) {
  constexpr unsigned char kFirstHanziLead = 0xB0;
  constexpr unsigned char kFirstTrail = 0xA1;
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size();) {
    const unsigned char first = text[i];
    const unsigned char second = i + 1 < text.size() ? text[i + 1] : 'a';
    if (IsAsciiAlnum(first) && IsAsciiAlnum(second)) {
      i += 2;
    } else if (second >= kFirstTrail) {
      i += first >= kFirstHanziLead ? 2 : 1;
    } else {
      return false;
    }
  }
  return true;
}

bool IsMobileNo(std::string_view text) {
  constexpr int kImplausibleRun = 8;
  if (text.size() != 11 || !IsDigits(text) || text[0] != '1' || text[1] < '3') return false;
  return std::ranges::none_of(
      text, [&](char c) { return !std::ranges::search_n(text, kImplausibleRun, c).empty(); });
}

}  // namespace keelhall
