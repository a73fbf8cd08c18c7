// Searching, splitting, padding and wrapping of short texts.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace keelhall {

// These take GBK text, and positions are bytes counted from 1. A trail byte is never taken for a character.
int PosFrom(std::string_view part, std::string_view text, int offset);
// The left part ends with the character that holds byte `index`.
std::pair<std::string_view, std::string_view> SplitAtByte(std::string_view text, int index);
// Fields are counted from 0.
std::string_view GetDelimitedField(std::string_view text, int index, char separator);
// Puts the please-select line before the lines of a drop-down list.
std::string AddSelectPrompt(std::string_view lines);

// 32 upper-case hexadecimal digits.
std::wstring NewGUIDStr();
std::wstring JoinNonEmpty(std::wstring_view a, std::wstring_view separator, std::wstring_view b);
// Removes tabs and full-width blanks, then trims.
std::wstring RemoveBlanks(std::wstring_view text);
// Trims, then fills up to `length`.
std::wstring PadZero(std::wstring_view text, int length, bool at_right);
int CountHanzi(std::wstring_view text);

// Nothing is escaped. Kinds 0 to 3 are an object's only, first, middle and last pair; any other is empty.
std::wstring QuoteStr(std::wstring_view text);
std::wstring MakeJsonPair(std::wstring_view key, std::wstring_view value, int kind);

}  // namespace keelhall
