// Strings as gzip members (RFC 1952).
#pragma once

#include <string>
#include <string_view>

namespace keelhall {

// A member without name or time, so that equal data gives equal bytes.
std::string GzipCompress(std::string_view data);

// The data of one member or of several in a row. Raises EArchiveError unless each member's trailer matches
// its data, and also, with another message, when the data is too large for memory.
std::string GzipDecompress(std::string_view members);

}  // namespace keelhall
