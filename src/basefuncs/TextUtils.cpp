#include "basefuncs/TextUtils.h"

#include <algorithm>

#include "rtl/Files.h"
#include "rtl/Interface.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

// The first start of a character at or behind `position`, walking on from the known start `from`.
size_t NextBoundary(std::string_view text, size_t from, size_t position) {
  while (from < std::min(position, text.size())) from += GbkCharLength(text, from);
  return from;
}

// `from` is the start of a character.
size_t FindWhole(std::string_view text, std::string_view part, size_t from) {
  for (size_t found; (found = text.find(part, from)) != text.npos;) {
    from = NextBoundary(text, from, found);
    if (from == found) return found;
  }
  return text.npos;
}

}  // namespace

int PosFrom(std::string_view part, std::string_view text, int offset) {
  if (part.empty()) return 0;
  const size_t found = FindWhole(text, part, NextBoundary(text, 0, std::max(offset, 1) - 1));
  return found == text.npos ? 0 : static_cast<int>(found) + 1;
}

std::pair<std::string_view, std::string_view> SplitAtByte(std::string_view text, int index) {
  const size_t split = NextBoundary(text, 0, std::max(index, 0));
  return {text.substr(0, split), text.substr(split)};
}

std::string_view GetDelimitedField(std::string_view text, int index, char separator) {
  for (; index >= 0; --index) {
    const size_t end = FindWhole(text, {&separator, 1}, 0);
    if (index == 0) return text.substr(0, end);
    if (end == text.npos) break;
    text.remove_prefix(end + 1);
  }
  return {};
}

std::string AddSelectPrompt(std::string_view lines) {
  std::string result = ToGbk(L"－请选择－");
  if (!IsBlank(lines)) result.append("\r\n").append(lines);
  return result;
}

std::wstring NewGUIDStr() {
  std::wstring text = GuidToString(NewGuid());
  std::erase_if(text, [](wchar_t c) { return c == L'{' || c == L'-' || c == L'}'; });
  return text;
}

std::wstring JoinNonEmpty(std::wstring_view a, std::wstring_view separator, std::wstring_view b) {
  return a.empty() ? std::wstring(b) : std::wstring(a).append(separator).append(b);
}

std::wstring RemoveBlanks(std::wstring_view text) {
  std::wstring result(text);
  std::erase_if(result, [](wchar_t c) { return c == L'\t' || c == L'\u3000'; });
  return Trim(result);
}

std::wstring PadZero(std::wstring_view text, int length, bool at_right) {
  std::wstring result = Trim(text);
  if (std::cmp_less(result.size(), length))
    result.insert(at_right ? result.size() : 0, length - result.size(), L'0');
  return result;
}

int CountHanzi(std::wstring_view text) {
  return static_cast<int>(std::ranges::count_if(text, [](wchar_t c) { return c >= 0x4E00 && c <= 0x9FA5; }));
}

std::wstring QuoteStr(std::wstring_view text) { return L'"' + std::wstring(text) + L'"'; }

std::wstring MakeJsonPair(std::wstring_view key, std::wstring_view value, int kind) {
  if (kind < 0 || kind > 3) return L"";
  const bool first = kind == 0 || kind == 1;
  const bool last = kind == 0 || kind == 3;
  return std::wstring(first ? L"{" : L"").append(key).append(L":").append(value).append(last ? L"}" : L",");
}

}  // namespace keelhall
