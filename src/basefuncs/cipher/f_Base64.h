// Base64 (RFC 4648) without line breaks.
#pragma once

#include <string>
#include <string_view>

namespace keelhall {

inline constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64EncodeStr(std::string_view s);

// Empty when the length is no multiple of four or a digit is outside the alphabet. An "=" in the last place
// but one ends the text, whatever follows it.
std::string Base64DecodeStr(std::string_view s);

}  // namespace keelhall
