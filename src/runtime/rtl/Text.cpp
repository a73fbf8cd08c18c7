#include "rtl/Text.h"

#include <algorithm>
#include <climits>
#include <type_traits>
#include <vector>

#include "rtl/Exceptions.h"
#include "rtl/Win32.h"

namespace keelhall {
namespace {

constexpr UINT kGbk = 936;

int Length(size_t size) {
  if (size > INT_MAX) throw ERangeError(L"Text is too long");
  return static_cast<int>(size);
}

template <class Char>
bool IsAscii(std::basic_string_view<Char> text) {
  std::make_unsigned_t<Char> bits = 0;
  for (Char c : text) bits |= c;
  return bits < 0x80;
}

std::string Narrow(std::wstring_view text, UINT code_page, DWORD flags) {
  if (IsAscii(text)) return {text.begin(), text.end()};
  const auto convert = [&](char* buffer, int size) {
    const int count = WideCharToMultiByte(code_page, flags, text.data(), Length(text.size()), buffer, size,
                                          nullptr, nullptr);
    if (count == 0) ThrowLastOSError();
    return count;
  };
  std::string result(convert(nullptr, 0), '\0');
  convert(result.data(), Length(result.size()));
  return result;
}

std::wstring Widen(std::string_view text, UINT code_page) {
  if (IsAscii(text)) return {text.begin(), text.end()};
  const int length = Length(text.size());
  std::wstring result(text.size(), L'\0');
  const int count = MultiByteToWideChar(code_page, 0, text.data(), length, result.data(), length);
  if (count == 0) ThrowLastOSError();
  result.resize(count);
  return result;
}

template <class Char>
std::basic_string_view<Char> Trimmed(std::basic_string_view<Char> text) {
  const auto is_blank = [](Char c) { return static_cast<std::make_unsigned_t<Char>>(c) <= ' '; };
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

// Knuth-Morris-Pratt: for each prefix of the pattern, the length of its longest proper prefix that is also
// its suffix. A plain search would cost text length times pattern length on repetitive input.
std::vector<size_t> Borders(std::wstring_view pattern) {
  std::vector<size_t> borders(pattern.size());
  for (size_t i = 1, length = 0; i < pattern.size(); ++i) {
    while (length > 0 && pattern[i] != pattern[length]) length = borders[length - 1];
    if (pattern[i] == pattern[length]) ++length;
    borders[i] = length;
  }
  return borders;
}

}  // namespace

// No "best fit": it would turn look-alikes into quotes and path separators.
std::string ToGbk(std::wstring_view text) { return Narrow(text, kGbk, WC_NO_BEST_FIT_CHARS); }
std::wstring FromGbk(std::string_view text) { return Widen(text, kGbk); }
std::wstring ThroughGbk(std::wstring_view text) { return FromGbk(ToGbk(text)); }

std::string_view ToGbk(std::wstring_view text, std::span<char> buffer) {
  if (text.empty()) return {};
  const int count = WideCharToMultiByte(kGbk, WC_NO_BEST_FIT_CHARS, text.data(), Length(text.size()),
                                        buffer.data(), Length(buffer.size()), nullptr, nullptr);
  if (count == 0) ThrowLastOSError();
  return {buffer.data(), static_cast<size_t>(count)};
}

std::wstring_view FromGbk(std::string_view text, std::span<wchar_t> buffer) {
  if (text.empty()) return {};
  const int count =
      MultiByteToWideChar(kGbk, 0, text.data(), Length(text.size()), buffer.data(), Length(buffer.size()));
  if (count == 0) ThrowLastOSError();
  return {buffer.data(), static_cast<size_t>(count)};
}

std::string ToUtf8(std::wstring_view text) { return Narrow(text, CP_UTF8, 0); }
std::wstring FromUtf8(std::string_view text) { return Widen(text, CP_UTF8); }

std::string_view GbkPrefix(std::string_view text, size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  size_t end = 0;
  while (end + GbkCharLength(text, end) <= max_bytes) end += GbkCharLength(text, end);
  return text.substr(0, end);
}

std::wstring Trim(std::wstring_view text) { return std::wstring(Trimmed(text)); }
std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }
bool IsBlank(std::wstring_view text) { return Trimmed(text).empty(); }
bool IsBlank(std::string_view text) { return Trimmed(text).empty(); }

std::wstring UpperCase(std::wstring_view text) {
  std::wstring result(text);
  for (wchar_t& c : result) c = AsciiUpper(c);
  return result;
}

bool SameText(std::wstring_view a, std::wstring_view b) {
  return std::ranges::equal(a, b, {}, AsciiUpper<wchar_t>, AsciiUpper<wchar_t>);
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i += GbkCharLength(a, i)) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    if (GbkCharLength(a, i) == 2 && a[i + 1] != b[i + 1]) return false;
  }
  return true;
}

std::wstring WideUpperCase(std::wstring_view text) {
  std::wstring result(text);
  CharUpperBuffW(result.data(), Length(result.size()));
  return result;
}

std::wstring WideReplace(std::wstring_view text, std::wstring_view old_pattern, std::wstring_view new_pattern,
                         int flags) {
  if (old_pattern.empty()) return std::wstring(text);
  const bool fold = flags & rfIgnoreCase;
  const std::wstring folded_text = fold ? WideUpperCase(text) : std::wstring();
  const std::wstring_view searched = fold ? folded_text : text;
  const std::wstring pattern = fold ? WideUpperCase(old_pattern) : std::wstring(old_pattern);
  const std::vector<size_t> borders = Borders(pattern);

  std::wstring result;
  result.reserve(text.size());
  size_t copied = 0;
  for (size_t i = 0, matched = 0; i < searched.size(); ++i) {
    while (matched > 0 && searched[i] != pattern[matched]) matched = borders[matched - 1];
    if (searched[i] == pattern[matched]) ++matched;
    if (matched < pattern.size()) continue;
    result.append(text.substr(copied, i + 1 - matched - copied)).append(new_pattern);
    copied = i + 1;
    matched = 0;
    if (!(flags & rfReplaceAll)) break;
  }
  result.append(text.substr(copied));
  return result;
}

}  // namespace keelhall
