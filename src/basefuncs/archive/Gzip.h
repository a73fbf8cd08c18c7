// Strings as single gzip members (RFC 1952).
#pragma once

#include <string>
#include <string_view>

namespace keelhall {

// A member without name or time, so that equal data gives equal bytes.
std::string GzipCompress(std::string_view data);

// Raises EArchiveError unless the bytes are one member whose trailer matches its data.
std::string GzipDecompress(std::string_view member);

}  // namespace keelhall
