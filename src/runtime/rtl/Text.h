// Wide text, 8-bit text in code page 936 (GBK), and the ways between them.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace keelhall {

// Characters that GBK cannot hold become "?".
std::string ToGbk(std::wstring_view text);
std::wstring FromGbk(std::string_view text);
// The same without allocating. The buffer must hold two bytes for each UTF-16 unit, or a unit for each byte.
std::string_view ToGbk(std::wstring_view text, std::span<char> buffer);
std::wstring_view FromGbk(std::string_view text, std::span<wchar_t> buffer);
// The text as it comes back from its 8-bit form.
std::wstring ThroughGbk(std::wstring_view text);

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

// A zero-terminated text from a caller, who may pass null for an empty one.
inline std::string_view TextOrEmpty(const char* text) { return text ? text : ""; }
inline std::wstring_view TextOrEmpty(const wchar_t* text) { return text ? text : L""; }

constexpr bool IsGbkLeadByte(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  return value >= 0x81 && value <= 0xFE;
}

// The bytes (1 or 2) of the GBK character that starts at the offset.
constexpr size_t GbkCharLength(std::string_view text, size_t offset) {
  return IsGbkLeadByte(text[offset]) && offset + 1 < text.size() ? 2 : 1;
}

// The longest start of the text that has at most max_bytes and ends on a whole character.
std::string_view GbkPrefix(std::string_view text, size_t max_bytes);

// The ASCII classes, whatever the locale. They take either kind of character.
constexpr bool IsAsciiDigit(int c) { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

template <class Char>
constexpr Char AsciiUpper(Char c) {
  return c >= 'a' && c <= 'z' ? static_cast<Char>(c - 'a' + 'A') : c;
}

// Removes blanks and control characters at both ends.
std::wstring Trim(std::wstring_view text);
std::string Trim(std::string_view text);
bool IsBlank(std::wstring_view text);
bool IsBlank(std::string_view text);

// These know the case of a-z only; the 8-bit form leaves double-byte characters alone.
std::wstring UpperCase(std::wstring_view text);
bool SameText(std::wstring_view a, std::wstring_view b);
bool SameText(std::string_view a, std::string_view b);

// Upper case for every script, one UTF-16 unit for one.
std::wstring WideUpperCase(std::wstring_view text);

enum TReplaceFlags { rfFirstOnly = 0, rfReplaceAll = 1, rfIgnoreCase = 2 };

// One pass from left to right, in linear time, that does not look again at what it has put in. An empty
// pattern changes nothing. The flags are TReplaceFlags joined with |.
std::wstring WideReplace(std::wstring_view text, std::wstring_view old_pattern, std::wstring_view new_pattern,
                         int flags = rfReplaceAll);

}  // namespace keelhall
