// Tests of a text against a pattern or a wildcard mask.
#pragma once

#include <string_view>

namespace keelhall {

// Whether GBK `text` holds `pattern` less its first and last character (as in %abc%), ignoring the case of
// a-z.
bool ContainsPattern(std::string_view text, std::string_view pattern);

// Matches GBK text, with regard to case: "*" is any run of bytes, "?" one byte, [a-z] and [^a-z] one byte in
// or outside a set. A malformed mask matches nothing. The cost is at most mask length times text length.
bool MatchWildcard(std::string_view text, std::string_view mask);

// The same for file names: by characters, ignoring case, and with [!a-z] for the negated set.
bool MatchesMask(std::wstring_view name, std::wstring_view mask);

}  // namespace keelhall
