// MD5 and AES-128 in CBC mode, from the system's cryptography provider.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "basefuncs/cipher/DigestLayout.h"

namespace keelhall {

TMD5Digest MD5DigestStr(std::string_view data);

inline constexpr std::size_t kAESBlockSize = 16;
using TAESVector = std::array<std::uint8_t, kAESBlockSize>;

// Work in place and raise unless `data` is whole blocks. The key is cut or filled with zeros to 16 bytes.
void EncryptAESCBC(std::span<char> data, std::string_view key, const TAESVector& vector);
void DecryptAESCBC(std::span<char> data, std::string_view key, const TAESVector& vector);

}  // namespace keelhall
