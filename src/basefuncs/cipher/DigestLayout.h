// The layout of the digest container: the ciphertext's MD5 as 32 upper-case hex digits, then the ciphertext.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace keelhall {

using TMD5Digest = std::array<std::uint8_t, 16>;
using TDigestFunction = TMD5Digest (*)(std::string_view data);

std::string DigestToHex(const TMD5Digest& digest);

// The ciphertext within `container`, or nothing when the digits before it are not exactly its digest.
std::optional<std::string_view> CheckedCiphertext(std::string_view container, TDigestFunction digest_of);

}  // namespace keelhall
