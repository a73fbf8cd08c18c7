// The ciphers and digests that the base functions offer on texts. A bad setting raises (TCipherSettings).
#pragma once

#include <string>
#include <string_view>

#include "basefuncs/cipher/CipherSettings.h"

namespace keelhall {

// The most bytes whose scrambled form fits a short string; EncryptShortStr raises for more.
inline constexpr std::size_t kMaxScrambledBytes = 111;
// DecryptShortStr looks no further than this.
inline constexpr std::size_t kShortStringSize = 255;

std::string EncryptShortStr(std::string_view s, const TCipherSettings& settings);
std::string DecryptShortStr(std::string_view s, const TCipherSettings& settings);

// A digest container as Base64 text, and back. Empty for an empty or damaged input.
std::wstring EncryptStr(std::string_view s, const TCipherSettings& settings);
std::wstring DecryptStr(std::string_view s, const TCipherSettings& settings);

// The key is raw bytes, and the padding stays. Raises unless `data` is whole blocks.
std::string DecryptStrAES(std::string data, std::string_view key, const TCipherSettings& settings);

// The digest of the text's GBK bytes in lower-case hex digits.
std::wstring MD5Str(std::wstring_view s);

// Appends the two hex digits that tie `guid` (32 hex digits) to `data`.
std::string MakeCheckedID(std::string_view data, std::string_view guid);

}  // namespace keelhall
