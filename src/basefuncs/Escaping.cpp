#include "basefuncs/Escaping.h"

#include <algorithm>

#include "basefuncs/TextUtils.h"
#include "rtl/Exceptions.h"
#include "rtl/Numbers.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

struct TEscape {
  wchar_t character;
  std::wstring_view text;
};

constexpr TEscape kLikeEscapes[] = {{L'\'', L"''"}, {L'[', L"[[]"}, {L'_', L"[_]"},
                                    {L'?', L"[?]"}, {L'%', L"[%]"}, {L'!', L"[!]"},
                                    {L'^', L"[^]"}, {L'#', L"[#]"}, {L';', L"[;]"}};

constexpr TEscape kXmlEntities[] = {
    {L'&', L"&amp;"}, {L'<', L"&lt;"}, {L'>', L"&gt;"}, {L'"', L"&quot;"}, {L'\'', L"&apos;"}};

std::wstring Escape(std::wstring_view text, std::span<const TEscape> table) {
  const auto escaped = [&](const wchar_t& c) {
    const auto escape = std::ranges::find(table, c, &TEscape::character);
    return escape != table.end() ? escape->text : std::wstring_view(&c, 1);
  };
  size_t size = 0;
  for (const wchar_t& c : text) size += escaped(c).size();
  std::wstring result;
  result.reserve(size);
  for (const wchar_t& c : text) result += escaped(c);
  return result;
}

std::wstring EvenOutApostrophes(std::wstring_view text) {
  std::wstring result;
  bool unpaired = false;
  for (const wchar_t c : text) {
    if (unpaired && c != L'\'') result += L'\'';
    unpaired = c == L'\'' && !unpaired;
    result += c;
  }
  return unpaired ? result + L'\'' : result;
}

// On purpose: URLDecode keeps surrogate pairs whole.
// Removes and gives the units above `limit` that `text` starts with, so that surrogate pairs stay together.
std::wstring_view TakeRunAbove(std::wstring_view& text, wchar_t limit) {
  const std::wstring_view run(text.begin(),
                              std::ranges::find_if(text, [&](wchar_t c) { return c <= limit; }));
  text.remove_prefix(run.size());
  return run;
}

// `escape` starts at a "%", which is at `position` in the whole text.
char DecodePercent(std::wstring_view escape, size_t position) {
  if (escape.size() < 3) {
    throw Exception(WideFormat(L"Error decoding URL style (%%XX) encoded string at position %d", position));
  }
  const auto byte = TryStrToInt(std::string{'$', static_cast<char>(escape[1]), static_cast<char>(escape[2])});
  if (!byte) {
    throw EConvertError(
        WideFormat(L"Invalid URL encoded character (%s) at position %d", escape.substr(0, 3), position));
  }
  return static_cast<char>(*byte);
}

}  // namespace

std::wstring EscapeLikeChars(std::wstring_view text) { return Escape(text, kLikeEscapes); }

std::wstring EscapeLikePattern(std::wstring_view text) { return EscapeLikeChars(Trim(text)); }

std::wstring FormatQuoted(std::wstring_view format, std::span<const TFormatArg> args,
                          std::wstring_view placeholder) {
  // The format's own specifiers take arguments too, in any order. A mark that no argument can hold shows
  // afterwards which pieces of the text came from a placeholder.
  const std::wstring mark = NewGUIDStr();
  const std::wstring rewritten = WideReplace(format, placeholder, L'\'' + mark + L"%s" + mark + L'\'');
  std::wstring marked;
  try {
    marked = WideFormat(rewritten, args);
  } catch (const EConvertError& error) {
    // On purpose: the error quotes the caller's format.
    // The caller knows its own format, not the marks.
    throw EConvertError(WideReplace(error.Message(), rewritten, format));
  }
  std::wstring result;
  bool quoted = false;
  for (size_t start = 0; start < marked.size(); quoted = !quoted) {
    const size_t end = std::min(marked.find(mark, start), marked.size());
    const std::wstring piece = marked.substr(start, end - start);
    result += quoted ? EvenOutApostrophes(piece) : piece;
    start = end + mark.size();
  }
  return result;
}

std::wstring XMLEncode(std::wstring_view text) { return Escape(text, kXmlEntities); }

std::wstring XMLDecode(std::wstring_view text) {
  const auto starts_text = [&](const TEscape& entity) {
    return SameText(text.substr(0, entity.text.size()), entity.text);
  };
  std::wstring result;
  while (!text.empty()) {
    const auto entity =
        text.front() == L'&' ? std::ranges::find_if(kXmlEntities, starts_text) : std::end(kXmlEntities);
    const bool found = entity != std::end(kXmlEntities);
    result += found ? entity->character : text.front();
    text.remove_prefix(found ? entity->text.size() : 1);
  }
  return result;
}

std::wstring URLEncode(std::wstring_view text) {
  constexpr std::wstring_view kHexDigits = L"0123456789abcdef";
  constexpr wchar_t kLastCopied = 0x80;
  std::wstring result;
  // A unit becomes at most three bytes of three characters.
  result.reserve(text.size() + 8 * std::ranges::count_if(text, [](wchar_t c) { return c > kLastCopied; }));
  while (!text.empty()) {
    if (const std::wstring_view run = TakeRunAbove(text, kLastCopied); !run.empty()) {
      for (const unsigned char byte : ToUtf8(run))
        result += {L'%', kHexDigits[byte >> 4], kHexDigits[byte & 15]};
    } else {
      result += text.front();
      text.remove_prefix(1);
    }
  }
  return result;
}

std::wstring URLDecode(std::wstring_view text) {
  std::string bytes;
  for (std::wstring_view rest = text; !rest.empty();) {
    if (const std::wstring_view run = TakeRunAbove(rest, 0xFF); !run.empty()) {
      bytes += ToUtf8(run);
    } else if (rest.starts_with(L"%%")) {
      bytes += '%';
      rest.remove_prefix(2);
    } else if (rest.front() == L'%') {
      bytes += DecodePercent(rest, text.size() - rest.size() + 1);
      rest.remove_prefix(3);
    } else {
      bytes += rest.front() == L'+' ? ' ' : static_cast<char>(rest.front());
      rest.remove_prefix(1);
    }
  }
  return FromUtf8(bytes);
}

std::string ToHtmlEntities(std::wstring_view text) {
  std::string result;
  result.reserve(text.size() * std::string_view("&#65535;").size());
  for (const wchar_t unit : text) result.append("&#").append(std::to_string(unit)).append(";");
  return result;
}

}  // namespace keelhall
