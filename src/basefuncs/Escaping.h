// Text made safe for, or read back from, SQL, XML, URLs and HTML.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "rtl/Format.h"

namespace keelhall {

// For a quoted SQL LIKE pattern. EscapeLikePattern trims the text first.
std::wstring EscapeLikeChars(std::wstring_view text);
std::wstring EscapeLikePattern(std::wstring_view text);

// WideFormat in which each `placeholder` stands for the next text between apostrophes. No text can end its
// quotes, and one whose apostrophes are already doubled stays as it is.
std::wstring FormatQuoted(std::wstring_view format, std::span<const TFormatArg> args,
                          std::wstring_view placeholder);

std::wstring XMLEncode(std::wstring_view text);
std::wstring XMLDecode(std::wstring_view text);

// Encodes only what lies beyond ASCII, so that a whole URL keeps its structure.
std::wstring URLEncode(std::wstring_view text);
// Raises for a malformed escape.
std::wstring URLDecode(std::wstring_view text);

std::string ToHtmlEntities(std::wstring_view text);

}  // namespace keelhall
